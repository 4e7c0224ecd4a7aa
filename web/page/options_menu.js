// The Options menu: the switches as check items, then how the positions were
// recorded as a group of radio items; each choice is kept at once.

import {kRecordings, kSwitches, readRecording, readSwitch, writeRecording, writeSwitch}
  from './options.js';

function menuItem(role, caption, checked) {
  const item = document.createElement('button');
  item.type = 'button';
  item.setAttribute('role', role);
  item.textContent = caption;
  item.setAttribute('aria-checked', String(checked));
  return item;
}

export class OptionsMenu {
  constructor(items) {
    this.items = items;
    for (const {key, caption} of kSwitches) {
      const item = menuItem('menuitemcheckbox', caption, readSwitch(key));
      item.dataset.option = key;
      items.append(item);
    }
    const heading = document.createElement('div');
    heading.className = 'menu-heading';
    heading.id = 'recorded-heading';
    heading.textContent = 'Positions recorded';
    const group = document.createElement('div');
    group.setAttribute('role', 'group');
    group.setAttribute('aria-labelledby', heading.id);
    const chosen = readRecording();
    for (const name of kRecordings) {
      const item = menuItem('menuitemradio', name, name === chosen);
      item.dataset.recorded = name;
      group.append(item);
    }
    items.append(document.createElement('hr'), heading, group);
  }

  isOn(key) {
    return this.items.querySelector(`[data-option=${key}]`).getAttribute('aria-checked') === 'true';
  }

  recording() {
    return this.items.querySelector('[data-recorded][aria-checked=true]').dataset.recorded;
  }

  // Takes a chosen menu item of its own; false for any other.
  choose(item) {
    if (item.dataset.option !== undefined) {
      const on = !this.isOn(item.dataset.option);
      item.setAttribute('aria-checked', String(on));
      writeSwitch(item.dataset.option, on);
      return true;
    }
    if (item.dataset.recorded !== undefined) {
      for (const radio of this.items.querySelectorAll('[data-recorded]')) {
        radio.setAttribute('aria-checked', String(radio === item));
      }
      writeRecording(item.dataset.recorded);
      return true;
    }
    return false;
  }
}
