// Speed of the browser edition in headless chromium, against its goals: the
// page ready within 1 s of being opened from disk, and Calculate with Best
// fit on 1,250 positions within 50 ms, for each move type, the positions
// recorded truncated. Needs `bash scripts/web.sh build` first:
//   node bench/web_speed.mjs [LOADS] [RUNS]

import {launchBrowser} from '../web/test/browser.mjs';
import {pageUrl} from '../web/test/page.mjs';

const loads = Number(process.argv[2] ?? 10);
const runs = Number(process.argv[3] ?? 20);
const kReadyGoalMs = 1000;
const kCalculateGoalMs = 50;
const kPositions = 1250;

// The motions of bench_best_fit: a slide that slows over the whole run, a
// jump, a walk; recorded as truncated pixels from single-precision steps.
const kMotions = [
  {name: 'frictioned', item: 0, velocity: 14.118, accel: 0, friction: 0.998},
  {name: 'accelerated', item: 1, velocity: -8.84, accel: 0.44, friction: 1},
  {name: 'constant', item: 2, velocity: 3.7, accel: 0, friction: 1},
];

function positionsText({velocity, accel, friction}) {
  const f = Math.fround;
  let position = 0;
  let speed = 0;
  const lines = ['0'];
  for (let k = 1; k < kPositions; ++k) {
    if (k === 1) speed = f(speed + f(velocity));
    speed = f(f(speed + f(accel)) * f(friction));
    position = f(position + speed);
    lines.push(String(Math.trunc(position)));
  }
  return lines.join('\n');
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const verdict = (ms, goal) =>
  `${ms.toFixed(1)} ms (goal ${goal} ms: ${(ms / goal).toFixed(2)} x goal)`;

const {browser, close} = await launchBrowser();
try {
  // A new tab each time, so nothing of an earlier load is in the page.
  const ready = [];
  for (let i = 0; i < loads; ++i) {
    const page = await browser.newPage();
    await page.goto(pageUrl);
    await page.waitForSelector('body[data-ready]');
    ready.push(await page.evaluate(() =>
      performance.getEntriesByName('kestrum-ready')[0].startTime));
    await page.close();
  }
  console.log(`page ready from disk, median of ${loads}: ${verdict(median(ready), kReadyGoalMs)}`);

  const page = await browser.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready]');
  await page.evaluate(() => {
    const {options} = window.kestrum.mainWindow;
    options.choose(document.querySelector('[data-option=best_fit]'));
    options.choose(document.querySelector('[data-recorded=truncated]'));
  });
  for (const motion of kMotions) {
    // The command itself, then until the next frame is drawn with its result.
    const times = await page.evaluate(async (text, item, count) => {
      const {mainWindow} = window.kestrum;
      document.getElementById('data-memo').value = text;
      mainWindow.doc.setMoveType(item);
      mainWindow.setMoveItem(item);
      const command = [];
      const drawn = [];
      for (let i = 0; i < count; ++i) {
        const start = performance.now();
        await mainWindow.calculate();
        command.push(performance.now() - start);
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        drawn.push(performance.now() - start);
      }
      return {command, drawn};
    }, positionsText(motion), motion.item, runs);
    console.log(`Calculate, Best fit, ${kPositions} positions, ${motion.name}, ` +
                `median of ${runs}: ` +
                `${verdict(median(times.command), kCalculateGoalMs)}; drawn after ` +
                `${median(times.drawn).toFixed(1)} ms`);
  }
} finally {
  await close();
}
