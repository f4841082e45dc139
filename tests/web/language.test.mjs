// The page's interface language: ?lang= first, then the first of the
// browser's languages that is Japanese or English, Japanese otherwise.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { interfaceLanguage } from '../../web/page/language.js';

const cases = [
  ['', ['en-US', 'ja'], 'en'],
  ['', ['fr-FR', 'ja-JP', 'en'], 'ja'],
  ['', ['de', 'fr'], 'ja'],
  ['', [], 'ja'],
  ['?lang=en', ['ja'], 'en'],
  ['?lang=ja', ['en-GB'], 'ja'],
  ['?lang=fr', ['EN'], 'en'],
  ['?x=1&lang=en', [], 'en'],
];

test('the interface language of the page', () => {
  for (const [search, languages, expected] of cases) {
    assert.equal(interfaceLanguage({ search }, languages), expected, `${search} ${languages}`);
  }
});
