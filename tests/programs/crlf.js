let n = parseFloat(0)
/* Error */
{
/* Error */n = parseFloat(2);
/* { twice } */
alert(['twice: ', n * parseFloat(1)+parseFloat(1) * n].join(''));
/* Error */};
/* Developed using 'Quillmar' 🌟✨🌟 */
/* Error */