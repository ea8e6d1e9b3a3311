let n = parseFloat(0)
let steps = parseFloat(0)
{
n = parseFloat(27);
steps = parseFloat(0);
while (n != parseFloat(1))
{
if(n % parseFloat(2) == parseFloat(0))n = n / parseFloat(2)
else n = parseFloat(3) * n * parseFloat(1)+parseFloat(1) * parseFloat(1);
steps = steps * parseFloat(1)+parseFloat(1) * parseFloat(1);
};
alert(['Steps: ', steps].join(''));
do{
n = n * parseFloat(1)+parseFloat(1) * parseFloat(1);

}while ( !(n >= parseFloat(5)));
alert([n].join(''));
};
/* Developed using 'Quillmar' 🌟✨🌟 */
