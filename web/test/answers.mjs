// The identical-answers check: the module's fits of a corpus against
// kestrum-cli's on Linux. The command line fits a whole document per option
// set (`fit --all`), and its blocks are split per subfile; the module fits
// each subfile's text, in node or inside the page.

import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {runCli} from './cli.mjs';
import {cliOptions, fitRequest, makeCorpus, optionSets} from './corpus.mjs';

const kMoreData = 'more data needed for this kind of move';

// The subfile blocks of `fit --all --output code|table`, '' for a subfile
// without enough data.
function splitBlocks(output, count) {
  const heading = /(?:^|\r?\n); subfile (\d+)(: more data needed for this kind of move)?\r?\n/g;
  const starts = [...output.matchAll(heading)];
  assert.equal(starts.length, count, 'one block per subfile');
  return starts.map((start, i) => {
    const end = i + 1 < starts.length ? starts[i + 1].index : output.length;
    return start[2] ? '' : output.slice(start.index + start[0].length, end);
  });
}

// What the window shows, from the table and the code: the three values,
// the deviation, the steps reproduced by a best fit, the code and the grid's
// rows.
function shownOf(table, code) {
  if (table === '') return '';
  const [head, rows] = table.split('\nPos\tVel\tAccel\tMoment\tMul\n');
  const values = Object.fromEntries(
    head.split('\n').filter(Boolean).map((line) => line.split('\t')));
  return [values.velocity, values.friction, values.accel, values.deviation,
    values.reproduces ?? '', code, rows].join('\x01');
}

// Runs in node or, as its source, in the page: nothing from outside its
// arguments. Texts of one option set, each as the window shows it and as the
// command line prints it; with `hashed`, SHA-256 digests instead of texts.
export async function moduleAnswers(kestrum, texts, request, hashed) {
  const digest = async (text) => {
    if (!hashed) return text;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(sum, (b) => b.toString(16).padStart(2, '0')).join('');
  };
  const answers = [];
  for (const text of texts) {
    const view = kestrum.fit(text, request);
    const reproduces = view.best ? `${view.stepsReproduced} of ${view.steps} steps` : '';
    const shown = view.enough
      ? [view.velocity, view.friction, view.accel, view.deviation, reproduces, view.code,
        view.cells].join('\x01')
      : '';
    const printed = kestrum.commandLineOutput(text, request);
    answers.push({
      shown: await digest(shown),
      code: await digest(printed.code),
      table: await digest(printed.table),
      json: await digest(printed.json),
    });
  }
  return answers;
}

// The picture for a few texts, each with its own request: the page's and
// the command line's SVG. With too few positions the command line prints
// none, while the page draws the positions there are.
export function moduleSvgs(kestrum, texts, requests) {
  return texts.map((text, i) => {
    const view = kestrum.fit(text, {...requests[i], plot: true});
    const printed = kestrum.commandLineOutput(text, {...requests[i], plot: true});
    return {shown: view.enough ? view.svg : '', printed: printed.svg};
  });
}

const kJsonNoData = `{"error":"${kMoreData}"}\n`;

// The corpus written as a document by `kestrum-cli new` and as one text file
// each, and the command line's answers for every option set.
export async function cliAnswers(count, svgCount) {
  const folder = await mkdtemp(join(tmpdir(), 'kestrum-corpus-'));
  try {
    const raw = makeCorpus(count);
    const files = raw.map((_, i) => join(folder, `${String(i).padStart(5, '0')}.txt`));
    await Promise.all(raw.map((text, i) => writeFile(files[i], text, 'latin1')));
    const document = join(folder, 'corpus.adp');
    await runCli(['new', '-o', document, ...files]);
    const sets = optionSets();
    const answers = await Promise.all(sets.map(async (set) => {
      const run = (format) => runCli(['fit', '--all', ...cliOptions(set), '--output', format,
                                      document]);
      const [code, table, json] = await Promise.all(['code', 'table', 'json'].map(run));
      const codes = splitBlocks(code.stdout, raw.length);
      const tables = splitBlocks(table.stdout, raw.length);
      const jsons = json.stdout.split(/(?<=\n)/).map((line) => (line === kJsonNoData ? '' : line));
      return raw.map((_, i) => ({
        shown: shownOf(tables[i], codes[i]), code: codes[i], table: tables[i], json: jsons[i],
      }));
    }));
    // Single texts as the command line reads them, their own line breaks
    // kept, each with the next option set in turn.
    const picked = raw.map((_, i) => i).filter((i) => i % Math.ceil(raw.length / svgCount) === 0);
    const svgSets = picked.map((_, n) => sets[n % sets.length]);
    const svgs = await Promise.all(picked.map(async (i, n) =>
      (await runCli(['fit', ...cliOptions(svgSets[n]), '--output', 'svg', files[i]])).stdout));
    return {
      document: await readFile(document, 'latin1'),
      sets,
      requests: sets.map((set) => fitRequest(set)),
      answers,
      svgTexts: picked.map((i) => raw[i]),
      svgRequests: svgSets.map((set) => fitRequest(set)),
      svgs,
    };
  } finally {
    await rm(folder, {recursive: true, force: true});
  }
}

// The texts of the document's subfiles, read through the module's document.
export function storedTexts(kestrum, documentBytes) {
  const document = new kestrum.Document();
  assert.ok(document.open('corpus.adp', documentBytes), 'the corpus document opens');
  const texts = [];
  for (;;) {
    texts.push(document.text());
    if (!document.canGoNext()) break;
    document.next(document.text());
  }
  document.delete();
  return texts;
}

// The digests moduleAnswers gives with `hashed`.
export function hashedAnswers(answers) {
  const digest = (text) => createHash('sha256').update(Buffer.from(text, 'latin1')).digest('hex');
  return answers.map((perText) => perText.map((answer) =>
    Object.fromEntries(Object.entries(answer).map(([kind, text]) => [kind, digest(text)]))));
}

// Counts the outputs that differ; names the first few.
export function compareAnswers(expected, actual, sets) {
  let total = 0;
  const differing = [];
  sets.forEach((set, s) => {
    expected[s].forEach((want, i) => {
      for (const kind of ['shown', 'code', 'table', 'json']) {
        ++total;
        if (want[kind] !== actual[s][i][kind]) {
          differing.push(`${JSON.stringify(set)} text ${i} ${kind}`);
        }
      }
    });
  });
  return {total, differing};
}
