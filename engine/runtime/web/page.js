// The engine's side of the page, run before the game starts.
(function () {
  // The engine's webPersistentFolder: kept in the browser's IndexedDB storage.
  var folder = '/persistent';
  var mounted = false;
  var copying = false;
  var copyAgain = false;
  var lastStamp = '';

  // A copy into IndexedDB ends some time after it starts, and a tab closed or a phone's
  // browser put away in between loses it. So the settings file (the engine's
  // settingsFileName) is also kept, at once, in the page's localStorage at the end of every
  // frame that changed it, and the next start puts that copy back when it is newer than
  // what IndexedDB gave back. The store writes its file whole within a frame, so the copy
  // is never taken in the middle of a save.
  var settingsFile = folder + '/settings.sqlite';
  var journalKey = 'talune.settings-journal';
  // localStorage holds about five million characters for the whole site; a settings file
  // grows far less, and one beyond this is left to IndexedDB alone.
  var journalLimit = 1024 * 1024;
  var journaled = '';
  var journalWarned = false;

  function checksumOf(bytes) {
    var h = 0x811c9dc5;
    for (var i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 0x01000193) >>> 0;
    return h;
  }

  function encodeBytes(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function decodeBytes(text) {
    var chars = atob(text);
    var bytes = new Uint8Array(chars.length);
    for (var i = 0; i < chars.length; i++) bytes[i] = chars.charCodeAt(i);
    return bytes;
  }

  function warnJournal(why) {
    if (journalWarned) return;
    journalWarned = true;
    console.warn('the last save is kept in the browser storage only: ' + why);
  }

  function keepJournal() {
    var st;
    try {
      st = FS.stat(settingsFile);
    } catch (e) {
      return;  // nothing saved yet
    }
    var version = st.mtime.getTime() + ':' + st.size;
    if (version === journaled) return;
    var bytes = FS.readFile(settingsFile);
    var encoded = encodeBytes(bytes);
    if (encoded.length > journalLimit) return warnJournal('the settings file is too large for the page\'s own storage');
    var record = { mtime: st.mtime.getTime(), size: bytes.length, checksum: checksumOf(bytes), bytes: encoded };
    try {
      localStorage.setItem(journalKey, JSON.stringify(record));
      journaled = version;
    } catch (e) {
      // The copy there stays as it was: older than this save, and still newer than what
      // IndexedDB holds until the copy there ends.
      warnJournal(e);
    }
  }

  // The kept copy, or null when there is none or it does not hold a whole settings file.
  function readJournal() {
    var text;
    try {
      text = localStorage.getItem(journalKey);
    } catch (e) {
      return null;  // storage refused to this page
    }
    if (text === null) return null;
    try {
      var record = JSON.parse(text);
      var bytes = decodeBytes(record.bytes);
      var header = String.fromCharCode.apply(null, bytes.subarray(0, 16));
      if (isFinite(record.mtime) && bytes.length === record.size && checksumOf(bytes) === record.checksum &&
          header === 'SQLite format 3\u0000')
        return { mtime: record.mtime, bytes: bytes };
    } catch (e) {
      // unreadable: dropped below
    }
    console.warn('the kept copy of the last save is damaged and was dropped');
    localStorage.removeItem(journalKey);
    return null;
  }

  function restoreJournal() {
    var kept = readJournal();
    if (!kept) return;
    var stored = null;
    try {
      stored = FS.stat(settingsFile).mtime.getTime();
    } catch (e) {
      // IndexedDB has no settings file at all
    }
    if (stored !== null && stored >= kept.mtime) return;
    FS.writeFile(settingsFile, kept.bytes);
    FS.utime(settingsFile, kept.mtime, kept.mtime);
    journaled = kept.mtime + ':' + kept.bytes.length;
    console.log('the last save, which the browser storage had not taken yet, is back');
  }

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
    if (!mounted) return;
    var stamp = stampOf(folder);
    if (stamp === lastStamp) return;
    lastStamp = stamp;
    keepJournal();
    copyToStorage();
  };

  // Leaving the page, or hiding it (a phone's browser may end a hidden page without a
  // word): whatever changed since the last frame goes to both storages now.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.talunePersistChangedFiles();
  });
  window.addEventListener('pagehide', function () { Module.talunePersistChangedFiles(); });

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('persistent folder');
    FS.syncfs(true, function (err) {
      if (err) console.error('the kept game could not be read from the browser storage: ' + err);
      lastStamp = stampOf(folder);
      // Taken after the stamp, so that a copy put back goes to IndexedDB after the first frame.
      restoreJournal();
      mounted = true;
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
