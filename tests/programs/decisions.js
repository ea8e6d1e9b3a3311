let a = parseFloat(0)
let flag = null
{
a = parseFloat(7);
flag = true;
if((a > parseFloat(5)) && flag)
{
alert(['big'].join(''));
}
else 
{
alert(['small'].join(''));
};
if( !flag || (a == parseFloat(7)))alert(['seven'].join(''));
if(a <= parseFloat(6))alert(['no'].join(''))
else alert(['yes'].join(''));
flag = false;
if(flag)alert(['never'].join(''));
};
/* Developed using 'Quillmar' 🌟✨🌟 */
