// A generated corpus of data texts, the same on every run: motions replayed
// the engine's way and written as a maker records them, and odd texts that
// probe the scanner. Texts are byte strings (one character per byte).

// mulberry32: small, fast and good enough to spread the cases.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The engine adds the accel, multiplies by the friction, then moves, all
// in single precision.
function replay(first, velocity, accel, friction, steps) {
  const f = Math.fround;
  const positions = [f(first)];
  let speed = f(velocity);
  let position = f(first);
  for (let k = 0; k < steps; ++k) {
    speed = f(f(speed + f(accel)) * f(friction));
    position = f(position + speed);
    positions.push(position);
  }
  return positions;
}

const kLineBreaks = ['\r\n', '\n', '\r'];
const kOddPieces = [
  '0', '7', '-3', '12', '-', '+5', '- 5', '2.9', '-2.9', '.5', '-.5', '12.75.3', '1e5', '3E-2',
  '2147483647', '2147483648', '-2147483649', '99999999999', 'x = 10', 'abc', '_1', '(', ')', '*',
  ';', '=', '/', ' ', '\t', '  ', '\r\n', '\n', '\r', '\x00', '\xc0', '\xe9', '\xff', '\x7f',
  '\x85', '\xa0', '27   <- landing frame', '0x1F', '1,5',
];

// Whole pixels or two decimals, each written down one of the three ways, or
// every digit of the float.
const kWritings = [
  (p) => String(Math.trunc(p)),
  (p) => String(Math.round(p)),
  (p) => String(Math.floor(p)),
  (p) => p.toFixed(2),
  (p) => (Math.trunc(p * 100) / 100).toFixed(2),
  (p) => (Math.floor(p * 100) / 100).toFixed(2),
  (p) => String(p),
];

function recorded(rand, positions) {
  const write = kWritings[Math.floor(rand() * kWritings.length)];
  return positions.map(write);
}

function motionText(rand, long) {
  const move = Math.floor(rand() * 3);
  const steps = long ? 600 + Math.floor(rand() * 650) : 1 + Math.floor(rand() * 40);
  const velocity = (rand() - 0.5) * 40;
  const accel = move === 1 ? (rand() - 0.5) * 2 : 0;
  const friction = move === 0 ? 0.6 + rand() * 0.55 : 1;
  const first = Math.round((rand() - 0.5) * 400);
  let lines = recorded(rand, replay(first, velocity, accel, friction, steps));
  if (rand() < 0.3) {
    lines = lines.map((line) => (rand() < 0.2 ? `${line}  ${rand() < 0.5 ? 'note' : '+1'}` : line));
  }
  const lineBreak = kLineBreaks[Math.floor(rand() * kLineBreaks.length)];
  const indent = rand() < 0.2 ? '\t' : '';
  return lines.map((line, i) => (i === 0 ? line : indent + line)).join(lineBreak) +
      (rand() < 0.5 ? lineBreak : '');
}

function oddText(rand) {
  const pieces = 1 + Math.floor(rand() * 60);
  let text = '';
  for (let i = 0; i < pieces; ++i) {
    text += rand() < 0.4 ? '\r\n' : kOddPieces[Math.floor(rand() * kOddPieces.length)];
  }
  return text;
}

// Fixed cases the generated ones may miss: too few positions, a motion
// that never moves, a replay that leaves the float range.
const kFixedTexts = [
  '', '5', '0\r\n3', '0\r\n3\r\n8\r\n15', '0\r\n0\r\n0\r\n0', '0\r\n0\r\n5\r\n10',
  '0\r\n2000000000\r\n-2000000000\r\n2000000000', '1.5\r\n2.25\r\n2.875', 'New File',
];

export function makeCorpus(count, seed = 20) {
  const rand = random(seed);
  const texts = [...kFixedTexts];
  while (texts.length < count) {
    const kind = rand();
    texts.push(kind < 0.05 ? motionText(rand, true) : kind < 0.75 ? motionText(rand, false)
                                                                   : oddText(rand));
  }
  return texts;
}

// Every move type (auto included) with each way of reading positions, the
// classic method and the best with each way of recording them; the trigger,
// the axis and, for the classic method, the recording vary along with them.
export function optionSets() {
  const kRecordings = ['rounded', 'truncated', 'floored'];
  const sets = [];
  for (const move of ['frictioned', 'accelerated', 'constant', 'auto']) {
    for (const decimals of [false, true]) {
      for (const recorded of [null, ...kRecordings]) {
        const n = sets.length;
        sets.push({
          move, decimals, best: recorded !== null, recorded: recorded ?? kRecordings[n % 3],
          time: (n & 1) === 1, axis: (n & 2) === 2 ? 'Y' : 'X',
        });
      }
    }
  }
  return sets;
}

const kMoveItems = {frictioned: 0, accelerated: 1, constant: 2};

// The binding's request for an option set, with "." as the page's separator.
export function fitRequest({move, best, recorded, decimals, time, axis}, plot = false) {
  return {
    moveType: kMoveItems[move] ?? 0,
    closestMove: move === 'auto',
    axis,
    decimals,
    method: best ? 'best' : 'classic',
    recorded,
    trigger: time ? 'time' : 'animelemtime',
    separator: '.',
    plot,
  };
}

// The command line's options for the same set.
export function cliOptions({move, best, recorded, decimals, time, axis}) {
  return ['--move', move, '--method', best ? 'best' : 'classic', '--recorded', recorded,
    '--trigger', time ? 'time' : 'animelemtime', '--axis', axis,
    ...(decimals ? ['--decimals'] : [])];
}
