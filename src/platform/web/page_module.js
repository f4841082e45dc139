// Set on the module before it starts: a text the page hands the core, in
// memory the core frees; 0 for none.
Module.newText = function (text) {
  if (text === null || text === undefined) return 0;
  var size = lengthBytesUTF8(text) + 1;
  var address = _malloc(size);
  stringToUTF8(text, address, size);
  return address;
};
