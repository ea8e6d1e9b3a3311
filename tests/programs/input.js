let name = " "
let age = parseFloat(0);
let i = parseFloat(0);
let total = parseFloat(0);
let scores = [];

{
name = prompt(name);
age = prompt(age);
alert([name, ' will be ', age * parseFloat(1)+parseFloat(1) * parseFloat(1), ' next year'].join(''));
total = parseFloat(0);
for(i = parseFloat(1);i <= parseFloat(3);i++)
{
scores[i] = prompt(scores[i]);
total = total * parseFloat(1)+parseFloat(1) * scores[i];
};
scores[parseFloat(1)] = prompt(scores[parseFloat(1)]);
alert(['Total: ', total, ', first now ', scores[parseFloat(1)]].join(''));
};
/* Developed using 'Quillmar' 🌟✨🌟 */
