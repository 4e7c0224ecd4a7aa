// The module in node gives kestrum-cli's answers on the generated corpus.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {cliAnswers, compareAnswers, moduleAnswers, moduleSvgs, storedTexts} from './answers.mjs';
import {loadModule} from './paths.mjs';

const kCorpusSize = Number(process.env.KESTRUM_CORPUS ?? 800);
const kSvgCount = 60;

test('the module answers as kestrum-cli does', async (t) => {
  const [kestrum, cli] = await Promise.all([loadModule(), cliAnswers(kCorpusSize, kSvgCount)]);
  const texts = storedTexts(kestrum, cli.document);
  assert.equal(texts.length, kCorpusSize);
  const answers = [];
  for (const request of cli.requests) {
    answers.push(await moduleAnswers(kestrum, texts, request, false));
  }
  const {total, differing} = compareAnswers(cli.answers, answers, cli.sets);

  const svgs = moduleSvgs(kestrum, cli.svgTexts, cli.svgRequests);
  const svgDiffering = svgs.filter(({shown, printed}, i) =>
    shown !== cli.svgs[i] || printed !== cli.svgs[i]).length;

  const same = total - differing.length + 2 * svgs.length - svgDiffering;
  const all = total + 2 * svgs.length;
  t.diagnostic(`identical: ${same} of ${all} outputs (${(100 * same / all).toFixed(2)}%)`);
  assert.deepEqual(differing.slice(0, 5), [], `${differing.length} outputs differ`);
  assert.equal(svgDiffering, 0, 'pictures differ');
});
