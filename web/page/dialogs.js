// The modal boxes: the message box, the question about unsaved changes, the
// name asked for by Save As and Save image, and the two text windows. Each
// resolves once the user has closed it.

const byId = (id) => document.getElementById(id);

// Shows the box, modal; the promise gives its return value once it is
// closed. The text box focused before then gets its selection back, where
// the browser would put the caret at the start.
function showModal(box) {
  const field = document.activeElement;
  const selection = typeof field?.selectionStart === 'number'
    ? [field.selectionStart, field.selectionEnd, field.selectionDirection] : null;
  box.showModal();
  return new Promise((resolve) => {
    box.addEventListener('close', () => {
      if (selection !== null && document.activeElement === field) {
        field.setSelectionRange(...selection);
      }
      resolve(box.returnValue);
    }, {once: true});
  });
}

// Each answer as [value, caption, access letter]; the letter, the caption's
// first, is underlined.
function setButtons(answers) {
  const buttons = byId('message-buttons');
  buttons.replaceChildren(...answers.map(([value, caption, letter]) => {
    const button = document.createElement('button');
    button.value = value;
    if (letter === undefined) {
      button.textContent = caption;
    } else {
      const underlined = document.createElement('u');
      underlined.textContent = caption[0];
      button.append(underlined, caption.slice(1));
      button.setAttribute('aria-keyshortcuts', letter);
    }
    return button;
  }));
  return buttons.firstElementChild;
}

// The answer whose access letter is pressed, alone, closes the box.
function answerByLetter(box, answers) {
  const onKey = (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const answer = answers.find(([, , letter]) => letter === event.key.toUpperCase());
    if (answer === undefined) return;
    event.preventDefault();
    box.close(answer[0]);
  };
  box.addEventListener('keydown', onKey);
  box.addEventListener('close', () => box.removeEventListener('keydown', onKey), {once: true});
}

// The clipboard, or the older command where the page may not use it.
async function copyText(memo) {
  try {
    await navigator.clipboard.writeText(memo.value);
  } catch {
    memo.select();
    document.execCommand('copy');
  }
}

export class Dialogs {
  constructor(title) {
    this.title = title;
    for (const window of document.querySelectorAll('.text-window, .plot-window')) {
      for (const button of window.querySelectorAll('.close-button')) {
        button.addEventListener('click', () => window.close());
      }
    }
    // Tab is typed into the code, as in the desktop's code window.
    const code = byId('code-memo');
    code.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab' || event.shiftKey || event.ctrlKey || event.altKey) return;
      event.preventDefault();
      code.setRangeText('\t', code.selectionStart, code.selectionEnd, 'end');
    });
    byId('copy-code-button').addEventListener('click', () => copyText(code));
  }

  // One OK button, which Enter and Esc both press.
  async showMessage(text) {
    const box = byId('message-box');
    byId('message-title').textContent = this.title;
    byId('message-text').textContent = text;
    const ok = setButtons([['ok', 'OK']]);
    box.returnValue = 'ok';
    const closing = showModal(box);
    ok.focus();
    await closing;
  }

  // 'yes', 'no' or 'cancel'; Y and N answer Yes and No, Esc cancels.
  async ask(question) {
    const box = byId('message-box');
    byId('message-title').textContent = this.title;
    byId('message-text').textContent = question;
    const answers = [['yes', 'Yes', 'Y'], ['no', 'No', 'N'], ['cancel', 'Cancel']];
    const yes = setButtons(answers);
    answerByLetter(box, answers);
    box.returnValue = 'cancel';
    const closing = showModal(box);
    yes.focus();
    return await closing;
  }

  // The name typed, and the type chosen among `types` ([value, caption]
  // pairs, none to choose from when empty); null when cancelled.
  async askName(title, name, types = []) {
    const box = byId('name-box');
    const input = byId('name-input');
    const select = byId('name-type');
    byId('name-title').textContent = title;
    input.value = name;
    select.replaceChildren(...types.map(([value, caption]) => new Option(caption, value)));
    select.hidden = types.length === 0;
    byId('name-type-label').hidden = types.length === 0;
    box.returnValue = 'cancel';
    const closing = showModal(box);
    input.select();
    const answer = await closing;
    return answer === 'ok' && input.value !== '' ? {name: input.value, type: select.value} : null;
  }

  // The window shows the text anew each time; what the user types there is
  // not kept.
  async showText(id, text) {
    const window = byId(id);
    const memo = window.querySelector('textarea');
    memo.value = text;
    const closing = showModal(window);
    memo.focus();
    memo.setSelectionRange(0, 0);
    memo.scrollTop = 0;
    await closing;
  }
}
