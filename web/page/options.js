// The Options menu's choices, kept in the browser's storage once one is
// changed: three switches, all off at first, and how the positions were
// recorded, rounded at first.

export const kSwitches = [
  {key: 'best_fit', caption: 'Best fit'},
  {key: 'decimal_positions', caption: 'Decimal positions'},
  {key: 'time_trigger', caption: 'Trigger Time = 0'},
];

// The command line's names for `--recorded`, which the menu shows.
export const kRecordings = ['rounded', 'truncated', 'floored'];

const kStorageKey = 'kestrum.options';
const kRecordingKey = 'recorded';

// A page whose storage is blocked keeps its choices while it is open.
function stored() {
  try {
    const options = JSON.parse(localStorage.getItem(kStorageKey) ?? '{}');
    return typeof options === 'object' && options !== null ? options : {};
  } catch {
    return {};
  }
}

function store(key, value) {
  try {
    localStorage.setItem(kStorageKey, JSON.stringify({...stored(), [key]: value}));
  } catch {
    // Not kept for the next visit.
  }
}

export const readSwitch = (key) => stored()[key] === true;
export const writeSwitch = (key, on) => store(key, on);

export function readRecording() {
  const name = stored()[kRecordingKey];
  return kRecordings.includes(name) ? name : kRecordings[0];
}

export const writeRecording = (name) => store(kRecordingKey, name);
