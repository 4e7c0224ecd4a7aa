// The module's strings hold one byte per character. Data texts are
// Windows-1252 with CR LF line breaks, the form the desktop window stores
// them in; file names are UTF-8, the form of Linux paths.

const cp1252 = new TextDecoder('windows-1252');
const utf8 = new TextDecoder('utf-8');
const encoder = new TextEncoder();

// Every character of the code page to its byte.
const byteOf = new Map();
for (let byte = 0; byte < 256; ++byte) byteOf.set(cp1252.decode(Uint8Array.of(byte)), byte);
const kQuestionMark = 0x3f;

const isAscii = (text) => /^[\x00-\x7f]*$/.test(text);

export function bytesOf(byteString) {
  const bytes = new Uint8Array(byteString.length);
  for (let i = 0; i < byteString.length; ++i) bytes[i] = byteString.charCodeAt(i);
  return bytes;
}

export function byteStringOf(bytes) {
  let text = '';
  const kChunk = 0x8000;  // arguments per call stay within the engine's limit
  for (let i = 0; i < bytes.length; i += kChunk) {
    text += String.fromCharCode(...bytes.subarray(i, i + kChunk));
  }
  return text;
}

// A character the code page cannot hold becomes '?', once per character.
export function textToCp1252(text) {
  if (isAscii(text)) return text;
  const characters = [...text];
  const bytes = new Uint8Array(characters.length);
  characters.forEach((character, i) => { bytes[i] = byteOf.get(character) ?? kQuestionMark; });
  return byteStringOf(bytes);
}

export function cp1252ToText(byteString) {
  return isAscii(byteString) ? byteString : cp1252.decode(bytesOf(byteString));
}

// A file's bytes as text of the code page, up to the first NUL.
export function textOfBytes(bytes) {
  const end = bytes.indexOf(0);
  return cp1252.decode(end < 0 ? bytes : bytes.subarray(0, end));
}

// A text area gives its lines separated by LF; the memo's text has CR LF.
export const memoBytes = (value) => textToCp1252(value.replace(/\n/g, '\r\n'));

export const nameBytes = (name) => encoder.encode(name);
export const nameOf = (byteString) => utf8.decode(bytesOf(byteString));
