// Runs one generated program with stand-ins for the page and prints what they receive, one line each.
// Usage: node harness.js PROGRAM.js [ANSWERS]   (ANSWERS: one prompt answer per line)
'use strict';
const fs = require('fs');
const vm = require('vm');

const [programPath, answersPath] = process.argv.slice(2);
const answers = answersPath ? fs.readFileSync(answersPath, 'utf8').split('\n') : [];
if (answers.length > 0 && answers[answers.length - 1] === '') answers.pop();

const received = [];
// The page body as markup, shown after every change. As in a browser, innerText
// reads the markup without its tags and writes its text with "<" and "&" escaped.
let markup = '';
const setMarkup = (value) => { markup = value; received.push('page: ' + markup); };
const body = {
  get innerHTML() { return markup; },
  set innerHTML(value) { setMarkup(String(value)); },
  get innerText() { return markup.replace(/<[^>]*>/g, ''); },
  set innerText(value) { setMarkup(String(value).replace(/&/g, '&amp;').replace(/</g, '&lt;')); },
};

globalThis.alert = (message) => received.push('alert: ' + message);
globalThis.prompt = () => {
  if (answers.length === 0) throw new Error('prompt called with no answer left');
  return answers.shift();
};
globalThis.document = { body };

vm.runInThisContext(fs.readFileSync(programPath, 'utf8'), { filename: programPath });
if (answers.length > 0) throw new Error('answers left unread: ' + answers.join(', '));
process.stdout.write(received.map((line) => line + '\n').join(''));
