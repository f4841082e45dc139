// The settings the desktop remembers between runs, remembered by the page
// in localStorage. What was stored by hand or by another version and does
// not fit is left out, so the page starts with its own value there.

const kKey = 'zuzever.settings';

const IsBoolean = (v) => typeof v === 'boolean';
const WholeIn = (low, high) => (v) => Number.isInteger(v) && v >= low && v <= high;
const RealIn = (low, high) => (v) => typeof v === 'number' && v >= low && v <= high;

// Each kept setting with the values it may take.
const kSettings = {
  labels: IsBoolean,
  axes: IsBoolean,
  largePoints: IsBoolean,
  direct: IsBoolean,
  penWidth: WholeIn(1, 10),
  fontSize: RealIn(6, 100),
  digits: WholeIn(0, 20),
  numberListCorner: WholeIn(0, 3),
  figureAreaOnly: IsBoolean,
  language: (v) => v === 'ja' || v === 'en',
};

function Valid(values) {
  const valid = {};
  if (values === null || typeof values !== 'object') return valid;
  for (const [name, fits] of Object.entries(kSettings)) {
    if (Object.hasOwn(values, name) && fits(values[name])) valid[name] = values[name];
  }
  return valid;
}

export function ReadSettings(storage) {
  try {
    return Valid(JSON.parse(storage.getItem(kKey)));
  } catch {
    return {};
  }
}

// Keeps the settings among `values`, beside those kept before. False when
// the browser would not store them (storage full or switched off): the
// page goes on with them for this visit.
export function KeepSettings(storage, values) {
  try {
    storage.setItem(kKey, JSON.stringify({ ...ReadSettings(storage), ...Valid(values) }));
    return true;
  } catch {
    return false;
  }
}
