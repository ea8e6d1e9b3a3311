let name = " "

{
name = "Quillmar";
alert(["Future of web is ", name].join(''));
};
