// The interface language: ?lang=en or ?lang=ja, else the first of the
// browser's languages that is one of the two, else Japanese.
const kLanguages = ['ja', 'en'];

export function interfaceLanguage(location = window.location, preferred = navigator.languages) {
  const asked = new URLSearchParams(location.search).get('lang');
  if (kLanguages.includes(asked)) return asked;
  for (const tag of preferred || []) {
    const primary = tag.toLowerCase().split('-')[0];
    if (kLanguages.includes(primary)) return primary;
  }
  return 'ja';
}
