/* { a brace comment, with * / a closer inside } */
let x = parseFloat(0)

{
x = parseFloat(6) * parseFloat(7);
/* { the answer } */
/* . a dot comment */
/* * an asterisk comment */
/* } a closing brace begins one too */
/* Error */alert([x].join(''));
};
/* Developed using 'Quillmar' 🌟✨🌟 */
