// Starts the page: the module, then the main window.

import createKestrum from './kestrum.mjs';
import {MainWindow} from './main_window.js';
import readme from './readme.js';

const kestrum = await createKestrum();
const mainWindow = new MainWindow(kestrum, readme);
// For scripts that drive the page, the tests among them.
window.kestrum = {module: kestrum, mainWindow};
performance.mark('kestrum-ready');
document.body.dataset.ready = 'true';
