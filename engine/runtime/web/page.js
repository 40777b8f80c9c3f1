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
})();
