// The engine's side of the page, run before the game starts.
(function () {
  // The engine's webPersistentFolder: kept in the browser's IndexedDB storage.
  var folder = '/persistent';
  var copying = false;
  var copyAgain = false;
  var lastStamp = '';

  // Every path under the folder with its modification time and size: a change to any file,
  // or a file made or removed, changes the stamp.
  function stampOf(path) {
    var parts = [];
    (function walk(p) {
      var st = FS.stat(p);
      parts.push(p + ':' + st.mtime.getTime() + ':' + st.size);
      if (FS.isDir(st.mode)) {
        FS.readdir(p).forEach(function (name) {
          if (name !== '.' && name !== '..') walk(p + '/' + name);
        });
      }
    })(path);
    return parts.join('|');
  }

  // One copy into the browser's storage at a time; changes made during a copy are taken
  // by one more copy right after it.
  function copyToStorage() {
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function done(err) {
      if (err) console.error('the game could not be kept in the browser storage: ' + err);
      if (copyAgain) {
        copyAgain = false;
        FS.syncfs(false, done);
        return;
      }
      copying = false;
      Module.taluneStorage.copies++;
    });
  }

  Module.taluneStorage = {
    copies: 0,
    settled: function () { return !copying && stampOf(folder) === lastStamp; }
  };
  Module.talunePersistChangedFiles = function () {
    var stamp = stampOf(folder);
    if (stamp === lastStamp) return;
    lastStamp = stamp;
    copyToStorage();
  };

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('persistent folder');
    FS.syncfs(true, function (err) {
      if (err) console.error('the kept game could not be read from the browser storage: ' + err);
      lastStamp = stampOf(folder);
      removeRunDependency('persistent folder');
    });
  });

  // A phone's browser shows its on-screen keyboard only for a text field of the page: while
  // the game wants text, an invisible field over the canvas holds the focus, and what is
  // typed into it goes to the game. Keys the game reads itself (Backspace, Return) and the
  // key presses the game's own keyboard handling turns into text are left to that handling,
  // so nothing arrives twice.
  var entry = null;
  function textEntryField() {
    if (entry) return entry;
    entry = document.createElement('input');
    entry.type = 'text';
    entry.autocomplete = 'off';
    entry.setAttribute('autocapitalize', 'off');
    entry.setAttribute('aria-label', 'text entry');
    entry.style.cssText = 'position:absolute;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0';
    entry.addEventListener('keypress', function (e) { e.stopPropagation(); }, true);
    entry.addEventListener('keydown', function (e) {
      if (e.key === 'Backspace' || e.key === 'Enter') e.preventDefault();
    });
    entry.addEventListener('input', function (e) {
      if (e.inputType === 'deleteContentBackward') Module._talune_press_backspace();
      else if (entry.value) Module.ccall('talune_type_text', null, ['string'], [entry.value]);
      entry.value = '';
    });
    document.body.appendChild(entry);
    return entry;
  }
  Module.taluneTextEntry = function (wanted) {
    if (wanted) textEntryField().focus();
    else if (entry) entry.blur();
  };
})();
