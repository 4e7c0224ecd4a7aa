// The page as a user meets it in headless chromium: opened from disk, with
// downloads going to a folder of the test's own.

import {mkdir, mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import {launchBrowser} from './browser.mjs';
import {pagePath, screenshotFolder} from './paths.mjs';

export const pageUrl = pathToFileURL(pagePath).href;

export class PageSession {
  static async start() {
    const session = new PageSession();
    ({browser: session.browser, close: session.closeBrowser} = await launchBrowser());
    session.downloads = await mkdtemp(join(tmpdir(), 'kestrum-downloads-'));
    session.cdp = await session.browser.target().createCDPSession();
    await session.cdp.send('Browser.setDownloadBehavior', {
      behavior: 'allow', downloadPath: session.downloads, eventsEnabled: true,
    });
    return session;
  }

  // A new tab with the page loaded, in place of the last one, whose
  // unsaved changes are dropped without the question. It starts without
  // stored options; a reload keeps those chosen since.
  async fresh({locale} = {}) {
    if (this.page !== undefined && !this.page.isClosed()) await this.page.close();
    this.page = await this.browser.newPage();
    this.errors = [];
    this.page.on('pageerror', (error) => this.errors.push(error.message));
    await this.page.setViewport({width: 1000, height: 720});
    if (locale !== undefined) {
      const client = await this.page.createCDPSession();
      await client.send('Emulation.setLocaleOverride', {locale});
    }
    const {identifier} = await this.page.evaluateOnNewDocument(() => localStorage.clear());
    await this.load();
    await this.page.removeScriptToEvaluateOnNewDocument(identifier);
    return this.page;
  }

  async load() {
    await this.page.goto(pageUrl);
    await this.page.waitForSelector('body[data-ready]');
  }

  async reload() {
    await this.page.reload();
    await this.page.waitForSelector('body[data-ready]');
  }

  async close() {
    await this.closeBrowser();
    await rm(this.downloads, {recursive: true, force: true});
  }

  // Replaces the memo's text by typing, as a user does.
  async typeData(text) {
    await this.page.click('#data-memo');
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('a');
    await this.page.keyboard.up('Control');
    await this.page.keyboard.press('Backspace');
    if (text !== '') await this.page.keyboard.type(text);
  }

  value(selector) {
    return this.page.$eval(selector, (element) => element.value);
  }

  boxes() {
    return this.page.$$eval('.result-box', (boxes) => boxes.map((box) => box.value));
  }

  // The grid's rows below the headers in the page, each as its five cells.
  cells() {
    return this.page.$$eval('#step-rows tr:not(.spacer)', (rows) =>
      rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  }

  caption() {
    return this.page.$eval('#caption', (caption) => caption.textContent);
  }

  // Opens a menu and clicks one of its items.
  async menu(menu, item) {
    await this.page.click(`#${menu}-menu`);
    const [target] = await this.page.$$(
      `xpath/.//*[@aria-labelledby="${menu}-menu"]//*[starts-with(@role,"menuitem")]` +
      `[starts-with(normalize-space(.),"${item}")]`);
    await target.click();
  }

  async press(key, modifiers = []) {
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
  }

  async messageText() {
    await this.page.waitForSelector('#message-box[open]');
    return this.page.$eval('#message-text', (element) => element.textContent);
  }

  // The message box's text, then its first button (or the named one). Done
  // once the page has taken the answer: its close event comes after the box
  // is closed.
  async answerMessage(button) {
    const text = await this.messageText();
    const selector = button === undefined ? '#message-buttons button'
                                          : `#message-buttons button[value=${button}]`;
    const taken = this.page.$eval('#message-box', (box) => new Promise((resolve) => {
      box.addEventListener('close', () => resolve(), {once: true});
    }));
    await this.page.click(selector);
    await taken;
    return text;
  }

  async answerName(name, type) {
    await this.page.waitForSelector('#name-box[open]');
    await this.page.$eval('#name-input', (input, value) => { input.value = value; }, name);
    if (type !== undefined) await this.page.select('#name-type', type);
    await this.page.click('#name-ok');
  }

  // The next download's name and bytes, once complete.
  nextDownload() {
    return new Promise((resolve) => {
      let name;
      const begin = (event) => { name = event.suggestedFilename; };
      const progress = async (event) => {
        if (event.state !== 'completed') return;
        this.cdp.off('Browser.downloadWillBegin', begin);
        this.cdp.off('Browser.downloadProgress', progress);
        resolve({name, bytes: await readFile(join(this.downloads, name))});
      };
      this.cdp.on('Browser.downloadWillBegin', begin);
      this.cdp.on('Browser.downloadProgress', progress);
    });
  }

  // Open from the File menu, choosing the file in the browser's chooser;
  // with unsaved changes, after the given answer to the question.
  async openFile(path, answer) {
    const chooser = this.page.waitForFileChooser();
    await this.menu('file', 'Open');
    if (answer !== undefined) await this.answerMessage(answer);
    await (await chooser).accept([path]);
  }

  async screenshot(name, element) {
    await mkdir(screenshotFolder, {recursive: true});
    const target = element === undefined ? this.page : await this.page.$(element);
    await target.screenshot({path: join(screenshotFolder, `${name}.png`)});
  }
}
