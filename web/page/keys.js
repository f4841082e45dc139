// Key codes as the core takes them: Enter 13, Escape 27, the arrows 37 to
// 40; letters, digits and the space bar their character codes; every other
// key 0.
export const kKeyEnter = 13;
export const kKeyEscape = 27;
const kNamedKeys = { Enter: kKeyEnter, Escape: kKeyEscape, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, ' ': 32 };
export const kOtherKey = 0;

export function keyCode(event) {
  if (event.key in kNamedKeys) return kNamedKeys[event.key];
  if (/^[a-z0-9]$/i.test(event.key)) return event.key.toUpperCase().charCodeAt(0);
  return kOtherKey;
}
