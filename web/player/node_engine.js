// How node's engine is to run our modules, set before the module is
// compiled.
//
// Node 20 has fetch, and emscripten 3.1.6's loader then fetches the .wasm
// by its file name, which fails; without it the loader reads the file.
var fetch = undefined;
// By default V8 compiles each function when it is first called, with its
// baseline compiler, and optimises only what runs hot. The first load of a
// figure is the first call of most of the program, and a full redraw stays
// several times slower than native for a long while. Compiling everything
// optimised once, while the module is instantiated, costs a fraction of a
// second at start-up.
require('v8').setFlagsFromString('--no-wasm-lazy-compilation');
require('v8').setFlagsFromString('--no-wasm-dynamic-tiering');
