let sum = parseFloat(0)
function greet(name)
{
alert(['Hello, ', name, '!'].join(''));
};
function add(a, b)
{
sum = a * parseFloat(1)+parseFloat(1) * b;
};
function show()
{
alert(['Sum: ', sum].join(''));
};
function twice(x)
{
twice = x * parseFloat(1)+parseFloat(1) * x;
}
{
greet('World');
add(parseFloat(2), parseFloat(3));
show();
};
/* Developed using 'Quillmar' 🌟✨🌟 */
