// One object store of an IndexedDB database as a small map of keys to
// values: everything the page keeps between visits that localStorage
// cannot hold (file handles, figures of any size).

function Done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

export async function OpenKeyValueStore(indexedDB, database, store) {
  const opening = indexedDB.open(database, 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore(store);
  const db = await Done(opening);
  const run = async (mode, action) => {
    const transaction = db.transaction(store, mode);
    const result = await Done(action(transaction.objectStore(store)));
    await new Promise((resolve, reject) => {
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
    return result;
  };
  return {
    get: (key) => run('readonly', (s) => s.get(key)),
    put: (key, value) => run('readwrite', (s) => s.put(value, key)),
    delete: (key) => run('readwrite', (s) => s.delete(key)),
    keys: () => run('readonly', (s) => s.getAllKeys()),
  };
}

// The same map in memory: for a browser that refuses IndexedDB (a private
// window of some browsers), so that the page still works for this visit.
export function MemoryKeyValueStore() {
  const values = new Map();
  return {
    get: async (key) => values.get(key),
    put: async (key, value) => { values.set(key, value); },
    delete: async (key) => { values.delete(key); },
    keys: async () => [...values.keys()],
  };
}
