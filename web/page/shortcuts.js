// The window's keyboard shortcuts. Browsers keep some for themselves
// (Ctrl+N and Ctrl+PgDown / Ctrl+PgUp for their windows and tabs, in some
// F10 to F12); those commands stay in the menus.

const kShortcuts = [
  {key: 'o', ctrl: true, command: 'open'},
  {key: 's', ctrl: true, command: 'save'},
  {key: 's', ctrl: true, shift: true, command: 'saveAs'},
  {key: 'F9', command: 'calculate'},
  {key: 'F10', command: 'viewCode'},
  {key: 'F11', command: 'plot'},
  {key: 'F12', command: 'chooseMoveType'},
  {key: 'n', ctrl: true, command: 'addNew'},
  {key: 'PageDown', ctrl: true, command: 'next'},
  {key: 'PageUp', ctrl: true, command: 'previous'},
];

// The command of a key press, or undefined.
export function shortcutCommand(event) {
  if (event.altKey || event.metaKey) return undefined;
  return kShortcuts.find(({key, ctrl = false, shift = false}) =>
    event.key.toLowerCase() === key.toLowerCase() && event.ctrlKey === ctrl &&
    event.shiftKey === shift)?.command;
}
