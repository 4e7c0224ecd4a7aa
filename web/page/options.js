// The Options menu's switches, all off at first, kept in the browser's
// storage once one is changed.

export const kOptions = [
  {key: 'best_fit', caption: 'Best fit'},
  {key: 'decimal_positions', caption: 'Decimal positions'},
  {key: 'time_trigger', caption: 'Trigger Time = 0'},
];

const kStorageKey = 'kestrum.options';

// A page whose storage is blocked keeps its choices while it is open.
function stored() {
  try {
    const options = JSON.parse(localStorage.getItem(kStorageKey) ?? '{}');
    return typeof options === 'object' && options !== null ? options : {};
  } catch {
    return {};
  }
}

export const readOption = (key) => stored()[key] === true;

export function writeOption(key, on) {
  try {
    localStorage.setItem(kStorageKey, JSON.stringify({...stored(), [key]: on}));
  } catch {
    // Not kept for the next visit.
  }
}
