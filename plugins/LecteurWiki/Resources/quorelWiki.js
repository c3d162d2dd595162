var quorelLecteurWiki = "1";
function quorelMontreAttente() {
  if (document.body) document.body.className += " quorelChargement";
}
document.addEventListener("click", function (e) {
  var a = e.target.closest ? e.target.closest("a") : null;
  if (a && a.getAttribute("href") && a.getAttribute("href").charAt(0) !== "#") quorelMontreAttente();
});
