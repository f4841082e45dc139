// Where the keyboard goes in the menu bar, as in the desktop's: F10 or Alt
// alone enters and leaves it, the arrows move along the bar and through
// the open menus, Enter or Space opens a submenu or chooses an item,
// Escape closes one level. Disabled items are passed over.
//
// A menu is {items: [...]}, an item {enabled, items?}; the place is the
// path of indices from the bar down to the focused item: [] outside the
// bar, [i] on the bar's i-th menu (closed), [i, j] on item j of its open
// menu, and so on.

const Enabled = (item) => item.enabled !== false;

function ItemsAt(bar, path) {
  let items = bar.items;
  for (const index of path) items = items[index].items ?? [];
  return items;
}

// The next enabled item from `start` in `step`s around, or -1.
function Next(items, start, step) {
  for (let k = 1; k <= items.length; ++k) {
    const i = (((start + step * k) % items.length) + items.length) % items.length;
    if (Enabled(items[i])) return i;
  }
  return -1;
}

const First = (items) => Next(items, -1, 1);
const Last = (items) => Next(items, items.length, -1);

function Opened(bar, path) {
  const first = First(ItemsAt(bar, path));
  return first < 0 ? path : [...path, first];
}

// The bar's neighbouring menu in `step`, opened when `open`.
function Along(bar, path, step, open) {
  const top = Next(bar.items, path[0], step);
  if (top < 0) return path;
  return open ? Opened(bar, [top]) : [top];
}

// {path, choose}: the new place, and the path of an item chosen (or null).
export function MenuKey(bar, path, key) {
  const stay = { path, choose: null };
  const go = (next) => ({ path: next, choose: null });
  if (key === 'F10' || key === 'Alt') {
    const top = First(bar.items);
    return go(path.length > 0 || top < 0 ? [] : [top]);
  }
  if (path.length === 0) return stay;
  const items = ItemsAt(bar, path.slice(0, -1));
  const here = path[path.length - 1];
  const item = items[here];
  const hasMenu = Array.isArray(item.items) && item.items.length > 0;
  if (path.length === 1) {
    switch (key) {
      case 'ArrowRight': return go(Along(bar, path, 1, false));
      case 'ArrowLeft': return go(Along(bar, path, -1, false));
      case 'Home': return go([First(bar.items)]);
      case 'End': return go([Last(bar.items)]);
      case 'ArrowDown': case 'Enter': case ' ': return go(Opened(bar, path));
      case 'ArrowUp': {
        const last = Last(item.items ?? []);
        return go(last < 0 ? path : [...path, last]);
      }
      case 'Escape': return go([]);
      default: return stay;
    }
  }
  switch (key) {
    case 'ArrowDown': return go([...path.slice(0, -1), Next(items, here, 1)]);
    case 'ArrowUp': return go([...path.slice(0, -1), Next(items, here, -1)]);
    case 'Home': return go([...path.slice(0, -1), First(items)]);
    case 'End': return go([...path.slice(0, -1), Last(items)]);
    case 'ArrowRight': return go(hasMenu ? Opened(bar, path) : Along(bar, path, 1, true));
    case 'ArrowLeft': return go(path.length > 2 ? path.slice(0, -1) : Along(bar, path, -1, true));
    case 'Escape': return go(path.slice(0, -1));
    case 'Enter': case ' ':
      return hasMenu ? go(Opened(bar, path)) : { path: [], choose: path };
    default: return stay;
  }
}
