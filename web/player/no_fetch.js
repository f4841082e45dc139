// Node 20 has fetch, and emscripten 3.1.6's loader then fetches the .wasm
// by its file name, which fails; without it the loader reads the file.
var fetch = undefined;
