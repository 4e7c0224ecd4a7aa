// The menu bar: a click or Enter opens a menu, the arrow keys move through
// menus and items, Esc or a click elsewhere closes it. An item runs its
// command once its menu is closed.

export class MenuBar {
  constructor(bar, run) {
    this.menus = [...bar.querySelectorAll('.menu')].map((menu) => ({
      button: menu.querySelector('[aria-haspopup]'),
      items: menu.querySelector('[role=menu]'),
    }));
    this.open = null;
    this.menus.forEach((menu, index) => {
      menu.button.addEventListener('click', () =>
        this.open === menu ? this.close() : this.show(index, false));
      menu.button.addEventListener('keydown', (event) => this.onButtonKey(event, index));
      menu.items.addEventListener('keydown', (event) => this.onItemKey(event, index));
      menu.items.addEventListener('click', (event) => {
        const item = event.target.closest('[role^=menuitem]');
        if (item === null || item.disabled) return;
        this.close();
        menu.button.focus();
        run(item);
      });
    });
    document.addEventListener('pointerdown', (event) => {
      if (this.open !== null && !bar.contains(event.target)) this.close();
    });
  }

  show(index, focusItem) {
    this.close();
    const menu = this.menus[index];
    this.open = menu;
    menu.items.hidden = false;
    menu.button.setAttribute('aria-expanded', 'true');
    if (focusItem) this.items(menu)[0]?.focus();
  }

  close() {
    if (this.open === null) return;
    this.open.items.hidden = true;
    this.open.button.setAttribute('aria-expanded', 'false');
    this.open = null;
  }

  items(menu) {
    return [...menu.items.querySelectorAll('[role^=menuitem]')].filter((item) => !item.disabled);
  }

  onButtonKey(event, index) {
    const count = this.menus.length;
    if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      this.show(index, true);
    } else if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
      event.preventDefault();
      const next = (index + (event.key === 'ArrowRight' ? 1 : count - 1)) % count;
      this.menus[next].button.focus();
      if (this.open !== null) this.show(next, false);
    } else if (event.key === 'Escape') {
      this.close();
    }
  }

  onItemKey(event, index) {
    const menu = this.menus[index];
    const items = this.items(menu);
    const at = items.indexOf(document.activeElement);
    const count = this.menus.length;
    switch (event.key) {
      case 'ArrowDown':
      case 'ArrowUp': {
        const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
        items[(at + step) % items.length]?.focus();
        break;
      }
      case 'ArrowRight':
      case 'ArrowLeft': {
        const next = (index + (event.key === 'ArrowRight' ? 1 : count - 1)) % count;
        this.show(next, true);
        break;
      }
      case 'Escape':
      case 'Tab':
        this.close();
        menu.button.focus();
        break;
      default:
        return;
    }
    event.preventDefault();
  }
}
