const limit = parseFloat(10)
let i = parseFloat(0);
let total = parseFloat(0)
{
total = parseFloat(0);
for(i = parseFloat(1);i <= limit;i++)total = total * parseFloat(1)+parseFloat(1) * i;
alert(['Sum to ', limit, ': ', total].join(''));
for(i = parseFloat(3);i >= parseFloat(1);i--)alert([i].join(''));
for(i = parseFloat(1);i <= limit-parseFloat(8);i++)alert(['round ', i].join(''));
};
/* Developed using 'Quillmar' 🌟✨🌟 */
