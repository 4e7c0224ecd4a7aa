// The page in headless chromium, used as a maker uses the window.

import assert from 'node:assert/strict';
import {mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, afterEach, before, test} from 'node:test';
import {runCli} from './cli.mjs';
import {PageSession} from './page.mjs';
import {readmePath} from './paths.mjs';

const kAccelerated = '0\n3\n8\n15';
const kFrictioned = '0\n10\n19\n27\n34';
// A walk of 3.2 px per tick in single precision, its fractions cut.
const kWalk = '0\n3\n6\n9\n12\n16\n19\n22\n25\n28\n32\n35\n38\n41\n44\n48\n51\n54\n57\n60\n64';
const kMoreData = 'more data needed for this kind of move';

let session;
let folder;

before(async () => {
  session = await PageSession.start();
  folder = await mkdtemp(join(tmpdir(), 'kestrum-page-test-'));
});

after(async () => {
  await session?.close();
  await rm(folder, {recursive: true, force: true});
});

afterEach(() => assert.deepEqual(session.errors, [], 'no script errors on the page'));

async function textFile(name, text) {
  const path = join(folder, name);
  await writeFile(path, text, 'latin1');
  return path;
}

// What kestrum-cli prints for a data text with the given options.
async function cliFit(text, options) {
  return (await runCli(['fit', ...options, await textFile('fit.txt', text)])).stdout;
}

const chooseMove = (move) => session.page.click(`input[name=move-type][value="${move}"]`);
const checkedMove = () =>
  session.page.$eval('input[name=move-type]:checked', (radio) => radio.value);
const status = () => session.page.$eval('#fit-status', (output) => output.value);

// The values of kestrum-cli's table: {velocity, friction, accel, reproduces, ...}.
async function cliTable(text, options) {
  const table = await cliFit(text, [...options, '--output', 'table']);
  return Object.fromEntries(table.split('\n\n')[0].split('\n').map((line) => line.split('\t')));
}

test('Calculate shows the values and the step table, and too few positions say so', async () => {
  const page = await session.fresh();
  await session.typeData(kAccelerated);
  await chooseMove(1);
  await page.click('#calculate-button');
  assert.deepEqual(await session.boxes(), ['1', '1', '2']);
  assert.deepEqual(await session.cells(), [
    ['0', '3', '2', '1', '1.66666662693024'],
    ['3', '5', '2', '1', '1.39999997615814'],
    ['8', '7', '', '1', ''],
    ['15', '', '', '', ''],
  ]);
  await session.screenshot('main');

  // Enter in the memo starts a line; in a result box it calculates.
  await session.typeData('5\n');
  assert.deepEqual(await session.boxes(), ['1', '1', '2']);
  await page.focus('#velocity-box');
  await session.press('Enter');
  assert.equal(await session.answerMessage(), kMoreData);
  assert.deepEqual(await session.boxes(), Array(3).fill('more data needed'));
  assert.equal((await session.cells()).length, 4, 'the grid keeps the last fit');

  await session.typeData(kFrictioned);
  await session.press('F9');
  const table = await cliFit(kFrictioned, ['--move', 'accelerated', '--output', 'table']);
  assert.match(table, new RegExp(`velocity\t${(await session.boxes())[0]}\n`));
  assert.equal((await session.cells()).length, 5);
});

test('a long step table scrolls through every row', async () => {
  const page = await session.fresh();
  const positions = Array.from({length: 1250}, (_, i) => String(3 * i));
  await page.$eval('#data-memo', (memo, text) => { memo.value = text; }, positions.join('\n'));
  await chooseMove(2);
  await page.click('#calculate-button');
  assert.equal(await page.$eval('#step-grid table', (table) => table.getAttribute('aria-rowcount')),
               '1251');
  assert.deepEqual((await session.cells())[0], ['0', '3', '0', '', '1']);
  await page.$eval('#step-grid', (grid) => { grid.scrollTop = grid.scrollHeight; });
  await page.waitForFunction(() =>
    document.querySelector('#step-rows tr:not(.spacer):last-of-type td')?.textContent === '3747');
  const rows = await session.cells();
  assert.deepEqual(rows.at(-1), ['3747', '', '', '', '']);
  assert.deepEqual(rows.at(-2), ['3744', '3', '', '', '']);
});

test('subfiles: Add New, Next, Previous and Delete through the document', async () => {
  const page = await session.fresh();
  assert.equal(await session.caption(), 'Kestrum 1.5 : New File');
  await session.typeData('1\n2\n3');
  await session.menu('subfile', 'Add New');
  assert.equal(await session.value('#data-memo'), 'New File');
  assert.equal(await session.value('#subfile-number-box'), '1');
  assert.equal(await checkedMove(), '0');
  assert.equal(await page.$eval('#next-button', (button) => button.disabled), true);
  await session.typeData('7\n8');
  await chooseMove(1);

  await page.click('#previous-button');
  assert.equal(await session.value('#data-memo'), '1\n2\n3');
  assert.equal(await session.value('#subfile-number-box'), '0');
  assert.equal(await page.$eval('#previous-button', (button) => button.disabled), true);
  await session.press('PageDown', ['Control']);
  assert.equal(await session.value('#data-memo'), '7\n8');
  assert.equal(await checkedMove(), '1');

  // Deleting the middle of three shows the former third in its place.
  await session.menu('subfile', 'Add New');
  await page.click('#previous-button');
  await session.typeData('dropped with its subfile');
  await session.menu('subfile', 'Delete');
  assert.equal(await session.value('#data-memo'), 'New File');
  assert.equal(await session.value('#subfile-number-box'), '1');
  assert.equal(await page.$eval('#next-button', (button) => button.disabled), true);
});

test('Save downloads the bytes kestrum-cli new writes, and Open reads them back', async () => {
  await session.fresh();
  await session.typeData(kAccelerated);
  await chooseMove(1);
  await session.menu('subfile', 'Add New');
  // Texts are saved in Windows-1252, as the desktop window saves them.
  await session.typeData('0\n10\n19 é€\n');
  await chooseMove(1);

  let download = session.nextDownload();
  await session.press('s', ['Control']);
  await session.answerName('jump');
  const saved = await download;
  assert.equal(saved.name, 'jump.adp');
  const expected = join(folder, 'expected.adp');
  await runCli(['new', '--force', '--move', 'accelerated', '-o', expected,
    await textFile('a.txt', kAccelerated), await textFile('b.txt', '0\n10\n19 \xe9\x80\n')]);
  assert.deepEqual(saved.bytes, await readFile(expected));
  assert.equal(await session.caption(), 'Kestrum 1.5 : jump.adp');

  // Later saves need no name.
  download = session.nextDownload();
  await session.menu('file', 'Save');
  assert.deepEqual((await download).bytes, saved.bytes);
  const document = join(folder, 'jump.adp');
  await writeFile(document, saved.bytes);

  // A name in a folder the page does not have cannot be saved to.
  await session.menu('file', 'Save As');
  await session.answerName('elsewhere/jump');
  assert.equal(await session.answerMessage(), "Can't save to file");
  assert.equal(await session.caption(), 'Kestrum 1.5 : jump.adp');

  const opened = await session.fresh();
  await session.openFile(document);
  await opened.waitForFunction(() => window.document.title.endsWith('jump.adp'));
  assert.equal(await session.value('#data-memo'), kAccelerated);
  assert.equal(await session.value('#subfile-number-box'), '0');
  assert.equal(await checkedMove(), '1');
  assert.equal(await opened.$eval('#next-button', (button) => button.disabled), false);
  await opened.click('#next-button');
  assert.equal(await session.value('#data-memo'), '0\n10\n19 é€\n');
  await opened.click('#previous-button');

  // Open with unsaved changes asks first.
  await session.typeData('kept');
  await session.menu('file', 'Open');
  assert.equal(await session.messageText(), 'Save changes to jump.adp?');
  await session.screenshot('question');
  await session.press('Escape');
  assert.equal(await session.value('#data-memo'), 'kept');
});

test('a document dropped on the page opens', async () => {
  const page = await session.fresh();
  const expected = join(folder, 'dropped.adp');
  await runCli(['new', '--force', '--move', 'constant', '-o', expected,
    await textFile('a.txt', kAccelerated)]);
  const bytes = [...await readFile(expected)];
  await page.evaluate((content) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(content)], 'dropped.adp'));
    document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true}));
  }, bytes);
  await page.waitForFunction(() => window.document.title.endsWith('dropped.adp'));
  assert.equal(await session.value('#data-memo'), kAccelerated);
  assert.equal(await checkedMove(), '2');
});

test('a text file dropped on the data box puts its text at the cursor', async () => {
  const page = await session.fresh();
  await session.typeData('1\n2');
  const drop = (target, name, type, bytes) => page.$eval(target, (element, file) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(file.bytes)], file.name, {type: file.type}));
    element.dispatchEvent(new DragEvent('drop', {dataTransfer: data, bubbles: true}));
  }, {name, type, bytes: [...Buffer.from(bytes, 'latin1')]});
  await page.$eval('#data-memo', (memo) => memo.setSelectionRange(2, 2));
  // Windows-1252 text up to its first NUL.
  await drop('#data-memo', 'more.txt', 'text/plain', '10\r\n20 \xe9\r\n\x00after the NUL');
  assert.equal(await session.answerMessage(), 'The data text ends at its first NUL byte');
  assert.equal(await session.value('#data-memo'), '1\n10\n20 é\n2');
  await drop('#data-memo', 'wide.txt', 'text/plain', '\xff\xfe1\x00');
  assert.equal(await session.answerMessage(),
               'The data text is UTF-16; it is read as 8-bit text up to its first NUL byte');
  // Pictures, and text dropped elsewhere, are not data.
  await drop('#data-memo', 'plot.png', 'image/png', '\x89PNG');
  await drop('#step-grid', 'more.txt', 'text/plain', '30');
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
  assert.equal(await session.value('#data-memo'), '1\n10\n20 é\n\xff\xfe12');

  // A NUL typed or pasted into the box is told once, when the text is stored.
  await session.typeData('7\n8');
  await chooseMove(2);
  await page.$eval('#data-memo', (memo) => { memo.value += '\0 9'; });
  await page.click('#calculate-button');
  assert.equal(await session.answerMessage(), 'The data text ends at its first NUL byte');
  assert.deepEqual(await session.boxes(), ['1', '1', '0']);
  await page.click('#calculate-button');
  assert.equal(await page.$('#message-box[open]'), null);
});

test('a damaged or foreign file is refused with the program\'s message', async () => {
  await session.fresh();
  await session.typeData('kept');
  for (const bytes of ['\x02\x00\x00\x00 too short', 'plain text, not a document\n', '']) {
    await session.openFile(await textFile('damaged.adp', bytes), 'no');
    assert.equal(await session.answerMessage(), "Can't open file");
    assert.equal(await session.value('#data-memo'), 'kept');
    assert.equal(await session.caption(), 'Kestrum 1.5 : New File');
  }
});

test('Open with unsaved changes asks first: Cancel keeps everything, N goes on without ' +
     'saving', async () => {
  const page = await session.fresh();
  await session.typeData('typed');
  await session.menu('file', 'Open');
  assert.equal(await session.answerMessage('cancel'), 'Save changes to New File?');
  assert.equal(await session.value('#data-memo'), 'typed');

  const path = join(folder, 'other.adp');
  await runCli(['new', '--force', '-o', path, await textFile('a.txt', kAccelerated)]);
  const chooser = page.waitForFileChooser();
  await session.menu('file', 'Open');
  await session.messageText();
  await session.press('n');
  await (await chooser).accept([path]);
  await page.waitForFunction(() => window.document.title.endsWith('other.adp'));
  assert.equal(await session.value('#data-memo'), kAccelerated);
});

test('View mugen code shows and copies the code, after too few the boxes\' texts', async () => {
  const page = await session.fresh();
  const client = await page.createCDPSession();
  await client.send('Browser.grantPermissions', {
    permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
  });
  await session.typeData(kAccelerated);
  await chooseMove(1);
  await page.click('input[name=axis][value=Y]');
  await session.menu('actions', 'View mugen code');
  await page.waitForSelector('#code-window[open]');
  const code = await cliFit(kAccelerated, ['--move', 'accelerated', '--axis', 'Y']);
  assert.equal(await session.value('#code-memo'), code.replace(/\r\n/g, '\n'));
  await session.screenshot('code', '#code-window');
  await page.click('#copy-code-button');
  await page.waitForFunction(async () =>
    (await navigator.clipboard.readText()).includes('[State InitVel]'));
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
               code.replace(/\r\n/g, '\n'));
  await page.click('#code-window .close-button');

  // Ctrl+C in the grid copies the table for a spreadsheet.
  await page.focus('#step-grid');
  await session.press('c', ['Control']);
  await page.waitForFunction(async () => (await navigator.clipboard.readText()).startsWith('Pos'));
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
               'Pos\tVel\tAccel\tMoment\tMul\n0\t3\t2\t1\t1.66666662693024\n' +
               '3\t5\t2\t1\t1.39999997615814\n8\t7\t\t1\t\n15\t\t\t\t\n');

  await session.typeData('5');
  await session.press('F10');
  assert.equal(await session.answerMessage(), kMoreData);
  await page.waitForSelector('#code-window[open]');
  const shown = await session.value('#code-memo');
  assert.match(shown, /Y = more data needed\n/);
  assert.equal(shown.match(/more data needed/g).length, 3);
});

test('Plot draws the command line\'s picture and saves it as SVG or PNG', async () => {
  const page = await session.fresh();
  await session.typeData(kAccelerated);
  await chooseMove(1);
  await session.press('F11');
  await page.waitForSelector('#plot-window[open] svg');
  await session.screenshot('plot_beside_window');
  assert.equal(await page.$eval('#plot-view', (view) => view.getAttribute('aria-label')),
               'accelerated move, classic fit, deviation 0');
  await session.screenshot('plot', '#plot-window');

  let download = session.nextDownload();
  await page.click('#save-image-button');
  await session.answerName('motion', 'svg');
  const svg = await download;
  assert.equal(svg.name, 'motion.svg');
  assert.equal(svg.bytes.toString('latin1'),
               await cliFit(kAccelerated, ['--move', 'accelerated', '--output', 'svg']));
  download = session.nextDownload();
  await page.click('#save-image-button');
  await session.answerName('motion.png');
  const png = await download;
  assert.equal(png.name, 'motion.png');
  assert.deepEqual([...png.bytes.subarray(1, 4)], [...Buffer.from('PNG')]);

  // It follows every Calculate; too few positions show the ones there are.
  await session.typeData('5');
  await page.click('#calculate-button');
  await session.answerMessage();
  assert.equal(await page.$eval('#plot-view', (view) => view.getAttribute('aria-label')),
               'accelerated move needs 3 positions, has 1');
  assert.equal(await page.$$eval('#plot-view svg circle.recorded', (marks) => marks.length), 1);

  // Esc in it closes it.
  await page.focus('#save-image-button');
  await session.press('Escape');
  assert.equal(await page.$eval('#plot-window', (plot) => plot.open), false);
});

test('Choose move type selects the move that replays closest, then calculates', async () => {
  const page = await session.fresh();
  await session.typeData(kAccelerated);
  await page.click('#actions-menu');
  await session.press('ArrowDown');
  await session.press('ArrowDown');
  await session.press('ArrowDown');
  await session.press('Enter');  // the menu's third item
  assert.equal(await checkedMove(), '1');
  assert.deepEqual(await session.boxes(), ['1', '1', '2']);
});

test('the options change the fit and the code, and stay across a reload', async () => {
  const page = await session.fresh();
  await page.click('#options-menu');
  await page.click('[data-option=best_fit]');
  await session.menu('options', 'Trigger Time = 0');
  await session.menu('options', 'truncated');
  await session.reload();
  const checked = await page.$$eval('[aria-checked]', (items) =>
    items.map((item) => [item.textContent, item.getAttribute('aria-checked')]));
  assert.deepEqual(checked, [['Best fit', 'true'], ['Decimal positions', 'false'],
    ['Trigger Time = 0', 'true'], ['rounded', 'false'], ['truncated', 'true'],
    ['floored', 'false']]);
  await page.click('#options-menu');
  await session.screenshot('options_menu');
  await session.press('Escape');

  await session.typeData(kFrictioned);
  await session.press('F10');
  await page.waitForSelector('#code-window[open]');
  const code = await cliFit(kFrictioned,
                            ['--method', 'best', '--recorded', 'truncated', '--trigger', 'time']);
  assert.equal(await session.value('#code-memo'), code.replace(/\r\n/g, '\n'));
  await page.click('#code-window .close-button');

  await session.menu('options', 'Decimal positions');
  await session.typeData('1.5\n2.25\n2.875\n');
  await chooseMove(2);
  await page.click('#calculate-button');
  assert.deepEqual((await session.cells())[0].slice(0, 2), ['1.5', '0.75']);
});

test('with Best fit the page says how many steps it reproduces, as kestrum-cli does, for ' +
     'each way of recording', async () => {
  const page = await session.fresh();
  await session.menu('options', 'Best fit');
  await session.typeData(kWalk);
  await chooseMove(2);
  await session.press('F11');
  await page.waitForSelector('#plot-window[open] svg');
  for (const recorded of ['rounded', 'truncated', 'floored']) {
    await session.menu('options', recorded);
    await page.click('#calculate-button');
    const options = ['--move', 'constant', '--method', 'best', '--recorded', recorded];
    const table = await cliTable(kWalk, options);
    assert.deepEqual(await session.boxes(), [table.velocity, table.friction, table.accel]);
    assert.equal(await status(), `reproduces ${table.reproduces}`);
    assert.match(await page.$eval('#plot-view', (view) => view.getAttribute('aria-label')),
                 new RegExp(`, reproduces ${table.reproduces}$`));
    assert.equal(await page.evaluate(() => window.kestrum.mainWindow.plot.svg),
                 await cliFit(kWalk, [...options, '--output', 'svg']));
  }
  assert.equal(await status(), 'reproduces 20 of 20 steps', 'the walk reproduced as floored');
  await session.screenshot('best_fit');

  // The classic method says nothing of it.
  await session.menu('options', 'Best fit');
  await page.click('#calculate-button');
  assert.equal(await status(), '');
});

test('Choose move type with Best fit picks the simplest move that reproduces every step, ' +
     'and the document keeps it', async () => {
  await session.fresh();
  await session.menu('options', 'Best fit');
  await session.menu('options', 'truncated');
  await session.typeData(kWalk);
  assert.equal(await checkedMove(), '0');
  await session.press('F12');
  const table = await cliTable(kWalk,
                               ['--move', 'auto', '--method', 'best', '--recorded', 'truncated']);
  assert.equal(table.move, 'constant');
  assert.equal(await checkedMove(), '2');
  assert.deepEqual(await session.boxes(), [table.velocity, table.friction, table.accel]);
  assert.equal(await status(), 'reproduces 20 of 20 steps');

  // Saved, the subfile holds the chosen move type.
  const download = session.nextDownload();
  await session.press('s', ['Control']);
  await session.answerName('walk');
  const expected = join(folder, 'walk.adp');
  await runCli(['new', '--force', '--move', 'constant', '-o', expected,
    await textFile('walk.txt', kWalk)]);
  assert.deepEqual((await download).bytes, await readFile(expected));
});

test('a move type that names none selects no item, fits as constant, and is saved back ' +
     'unchanged', async () => {
  const page = await session.fresh();
  const path = join(folder, 'unknown.adp');
  await runCli(['new', '--force', '--move', 'constant', '-o', path,
    await textFile('a.txt', kFrictioned)]);
  const bytes = await readFile(path);
  bytes.writeInt32LE(7, 128 + 4);  // the first record's move type
  await writeFile(path, bytes);
  await session.openFile(path);
  await page.waitForFunction(() => window.document.title.endsWith('unknown.adp'));
  assert.equal(await page.$('input[name=move-type]:checked'), null);
  await page.click('#calculate-button');
  const table = await cliTable(kFrictioned, ['--move', 'constant']);
  assert.deepEqual(await session.boxes(), [table.velocity, table.friction, table.accel]);

  const download = session.nextDownload();
  await session.menu('file', 'Save');
  assert.deepEqual((await download).bytes, bytes);
});

test('leaving with unsaved changes asks first', async () => {
  // The question, or null when the tab closed without one.
  const leave = (page) => new Promise((resolve) => {
    page.once('dialog', resolve);
    page.once('close', () => resolve(null));
    page.close({runBeforeUnload: true});
  });
  assert.equal(await leave(await session.fresh()), null, 'no question without changes');
  const page = await session.fresh();
  await session.typeData('typed');
  const question = await leave(page);
  assert.equal(question?.type(), 'beforeunload');
  await question.dismiss();
  assert.equal(await session.value('#data-memo'), 'typed');
});

test('boxes use the locale\'s decimal separator, the code always "."', async () => {
  const page = await session.fresh({locale: 'de-DE'});
  await session.typeData(kFrictioned);
  await page.click('#calculate-button');
  const [velocity] = await session.boxes();
  const table = await cliFit(kFrictioned, ['--output', 'table']);
  assert.equal(velocity, table.match(/velocity\t(.*)\n/)[1].replace('.', ','));
  assert.match((await session.cells())[0][3], /^\d+,\d+$/);
  await session.press('F10');
  await page.waitForSelector('#code-window[open]');
  assert.match(await session.value('#code-memo'), /X = \d+\.\d+\n/);
  await page.click('#code-window .close-button');

  // Decimal positions may be typed with the locale's separator too.
  await session.menu('options', 'Decimal positions');
  await session.typeData('1,5\n2,25\n2.875\n');
  await chooseMove(2);
  await page.click('#calculate-button');
  const decimals = await cliTable('1.5\n2.25\n2.875\n', ['--move', 'constant', '--decimals']);
  assert.equal((await session.boxes())[0], decimals.velocity.replace('.', ','));
  assert.deepEqual((await session.cells()).map((row) => row[0]), ['1,5', '2,25', '2,875']);
  await session.screenshot('locale_de');
});

test('Help shows the readme and About its message', async () => {
  const page = await session.fresh();
  await session.menu('help', 'readme');
  await page.waitForSelector('#readme-window[open]');
  const readme = (await readFile(readmePath, 'latin1')).replace(/\r\n/g, '\n');
  assert.equal(await session.value('#readme-memo'), readme);
  await session.screenshot('readme', '#readme-window');
  await page.click('#readme-window .close-button');
  await session.menu('help', 'About');
  assert.match(await session.answerMessage(), /^Kestrum 1\.5: finds the velocity/);
});

test('every control has a name for screen readers', async () => {
  const page = await session.fresh();
  const unnamed = [];
  const walk = (node) => {
    if (['textbox', 'radio', 'button', 'menuitem', 'combobox'].includes(node.role) && !node.name) {
      unnamed.push(node.role);
    }
    node.children?.forEach(walk);
  };
  walk(await page.accessibility.snapshot());
  assert.deepEqual(unnamed, []);
});
