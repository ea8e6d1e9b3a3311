let i = parseFloat(0)

{
document.body.innerText += (['loading'].join(''));
document.body.innerHTML = '';
for(i = parseFloat(1);i <= parseFloat(3);i++)document.body.innerHTML += (['<p>', i, '</p>'].join(''));
document.body.innerText += ([' done'].join(''));
document.body.innerHTML += (['<b>', parseFloat(6) * parseFloat(7), '</b>'].join(''));
};
/* Developed using 'Quillmar' 🌟✨🌟 */
