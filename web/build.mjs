// Builds the page from the WebAssembly module: a folder to serve while
// developing, and one self-contained HTML file, its styles, scripts and the
// module inlined, that works when opened from disk.
//   node web/build.mjs MODULE OUTPUT_FOLDER
// writes OUTPUT_FOLDER/site/ and OUTPUT_FOLDER/kestrum.html.

import {cp, mkdir, readFile, rm, writeFile} from 'node:fs/promises';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import * as esbuild from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const [module, output] = process.argv.slice(2);
if (module === undefined || output === undefined) {
  console.error('usage: node web/build.mjs MODULE OUTPUT_FOLDER');
  process.exit(2);
}

// The help text up to its first NUL, as the readme window shows it, its
// Windows-1252 bytes read as characters.
async function readmeModule() {
  const bytes = await readFile(join(here, '..', 'readme.txt'));
  const end = bytes.indexOf(0);
  const text = new TextDecoder('windows-1252').decode(end < 0 ? bytes : bytes.subarray(0, end));
  return `export default ${JSON.stringify(text)};\n`;
}

function inline(html, original, replacement) {
  if (!html.includes(original)) throw new Error(`index.html lacks ${original}`);
  // A function, so that "$" in the replacement stays as it is.
  return html.replace(original, () => replacement);
}

// An inline script ends at the first "</script", wherever it stands.
function scriptText(code) {
  if (/<\/script/i.test(code)) throw new Error('the bundle holds "</script"');
  return code;
}

const site = join(output, 'site');
await rm(site, {recursive: true, force: true});
await mkdir(site, {recursive: true});
await cp(join(here, 'page'), site, {recursive: true});
await cp(module, join(site, 'kestrum.mjs'));
await writeFile(join(site, 'readme.js'), await readmeModule());

const bundle = await esbuild.build({
  entryPoints: [join(site, 'main.js')],
  bundle: true,
  format: 'esm',
  target: 'es2022',
  minify: true,
  legalComments: 'none',
  write: false,
});
let html = await readFile(join(site, 'index.html'), 'utf8');
const css = await readFile(join(site, 'style.css'), 'utf8');
html = inline(html, '<link rel="stylesheet" href="style.css">', `<style>\n${css}</style>`);
html = inline(html, '<script type="module" src="main.js"></script>',
              `<script type="module">${scriptText(bundle.outputFiles[0].text)}</script>`);
await writeFile(join(output, 'kestrum.html'), html);
const kib = Math.round(html.length / 1024);
console.log(`wrote ${site}/ and ${join(output, 'kestrum.html')} (${kib} KiB)`);
