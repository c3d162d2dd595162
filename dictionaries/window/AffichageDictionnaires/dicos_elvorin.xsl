<?xml version="1.0" encoding="UTF-8"?>
<!-- The dictionaries' articles as HTML: every element of an article becomes
     an element of the page with its name as class (the style rules of
     dicos_elvorin.css dress them), the links of the article become links of
     the page ("texodico:" identifiers, addresses, the encyclopedia, the
     resource pages), the parts with sub-parts get an arrow that folds them,
     and the page carries the functions the tabs call (arrows, visibility,
     centring the selection). The sheet reads no other file. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="no"
              doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>
  <xsl:strip-space elements="dicos ouvrage entete homographes liste listeremarque blocanoter notes niveau"/>

  <!-- The page. -->
  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <link rel="stylesheet" type="text/css" href="dicos_elvorin.css"/>
        <script type="text/javascript">
          <xsl:text disable-output-escaping="yes"><![CDATA[
function fleches_de_la_page() { return document.querySelectorAll(".fleche"); }
function fleche_est_ouverte(f) { return f.className.indexOf("fermee") < 0; }
function mets_fleche(f, ouverte) {
  f.className = ouverte ? "fleche ouverte" : "fleche fermee";
  var cible = document.getElementById(f.getAttribute("data-cible"));
  if (cible) cible.style.display = ouverte ? "" : "none";
}
function bascule_fleche(f) { mets_fleche(f, !fleche_est_ouverte(f)); return false; }
function a_au_moins_une_fleche() { return fleches_de_la_page().length; }
function donne_positions_fleches() {
  var f = fleches_de_la_page(), s = "";
  for (var i = 0; i < f.length; i++) s += fleche_est_ouverte(f[i]) ? "o" : "f";
  return s;
}
function mets_positions_fleches(s) {
  var f = fleches_de_la_page();
  for (var i = 0; i < f.length && i < s.length; i++) mets_fleche(f[i], s.charAt(i) != "f");
}
function mets_positions_toutes_fleches(s) {
  var f = fleches_de_la_page();
  for (var i = 0; i < f.length; i++) mets_fleche(f[i], s != "f");
}
function elem_id_est_visible(id) {
  var e = document.getElementById(id);
  if (!e) return false;
  var r = e.getBoundingClientRect();
  return r.height > 0 && r.bottom > 0 && r.top < window.innerHeight;
}
function centre_selection_verticalement() {
  var s = window.getSelection();
  if (!s || s.rangeCount == 0) return;
  var r = s.getRangeAt(0).getBoundingClientRect();
  window.scrollBy(0, r.top - (window.innerHeight - r.height) / 2);
}
]]></xsl:text>
        </script>
      </head>
      <body>
        <xsl:apply-templates/>
      </body>
    </html>
  </xsl:template>

  <!-- The processing instructions (the article's own sheet) and comments
       show nothing. -->
  <xsl:template match="processing-instruction()|comment()"/>

  <!-- Blocks. -->
  <xsl:template match="dicos">
    <div class="dicos {@position}"><xsl:apply-templates/></div>
  </xsl:template>
  <xsl:template match="ouvrage|homographes|sens|zonenote|notes|notesflexion|notesproscrites|blocanoter|
                       listeremarque|remarque|section|etymologie|info|listemorpho|locution|locution_fautive|
                       resultat_multimots|liste_multimots|serieillustration|colonneillustration|listecitations|
                       infocitation|citation|periode|siecle|separateur_remarque|note_conjugueur|nompropre|
                       supersens|definition_locution_fautive|conjugaison|source">
    <div class="{local-name()}"><xsl:apply-templates/></div>
  </xsl:template>

  <!-- The header: the headword, its category, then the rest. -->
  <xsl:template match="entete">
    <div class="entete {@type}">
      <xsl:apply-templates select="formecanonique"/>
      <xsl:if test="string(@categorie_abreg)">
        <span class="categorie" title="{@categorie}"><xsl:value-of select="@categorie_abreg"/></span>
      </xsl:if>
      <xsl:apply-templates select="node()[not(self::formecanonique)]"/>
    </div>
  </xsl:template>

  <!-- The headword. -->
  <xsl:template match="formecanonique" priority="1">
    <h1 class="formecanonique">
      <xsl:choose>
        <xsl:when test="starts-with(@id, 'texodico:')"><a href="{@id}"><xsl:apply-templates/></a></xsl:when>
        <xsl:otherwise><xsl:apply-templates/></xsl:otherwise>
      </xsl:choose>
    </h1>
  </xsl:template>
  <xsl:template match="homographe" priority="1">
    <a class="homographe" href="{@id}" title="{@categ_longue}">
      <xsl:if test="@perso = 'vrai' or @perso = 'oui' or @perso = '1'"><xsl:attribute name="class">homographe perso</xsl:attribute></xsl:if>
      <xsl:value-of select="@categ_courte"/>
    </a>
  </xsl:template>

  <!-- The parts with sub-parts fold under an arrow. -->
  <xsl:template match="niveau[niveau]|blocremarque">
    <div>
      <xsl:attribute name="class">
        <xsl:value-of select="concat(local-name(), ' ', @type)"/>
        <xsl:if test="self::blocremarque">
          <xsl:choose>
            <xsl:when test="@nb = 1"> un</xsl:when>
            <xsl:otherwise> plusieurs</xsl:otherwise>
          </xsl:choose>
        </xsl:if>
      </xsl:attribute>
      <a class="fleche ouverte" href="#_{generate-id()}" data-cible="{generate-id()}"
         onclick="return bascule_fleche(this);"></a>
      <div class="repliable" id="{generate-id()}"><xsl:apply-templates/></div>
    </div>
  </xsl:template>
  <xsl:template match="niveau">
    <div class="niveau {@type}"><xsl:apply-templates/></div>
  </xsl:template>
  <!-- A sense of the definitions article: a block led by its number, the
       article giving none (a sense's place among its sisters tells it; a
       sub-sense stands inside its parent's definition): "2" for the second
       sense, "2.1" for the first sub-sense under it. A locution's
       definitions are not numbered. -->
  <xsl:template match="definition[not(ancestor::locution) and not(ancestor::locution_fautive)]">
    <div class="definition">
      <span class="numero"><xsl:number level="multiple" count="definition" format="1.1"/></span>
      <xsl:apply-templates/>
    </div>
  </xsl:template>
  <xsl:template match="niveau_locution_fautives" priority="1">
    <a name="LocutionsFautives" id="LocutionsFautives"></a>
    <div class="niveau_locution_fautives"><xsl:apply-templates/></div>
  </xsl:template>

  <!-- Anchors and marks of the text. -->
  <xsl:template match="premiersurlignement" priority="1">
    <a name="PremierSurlignement" id="PremierSurlignement"></a>
  </xsl:template>
  <xsl:template match="b|i|u|sup|sub|br">
    <xsl:element name="{local-name()}"><xsl:apply-templates/></xsl:element>
  </xsl:template>
  <xsl:template match="font">
    <span class="font"><xsl:if test="@color"><xsl:attribute name="style">color: <xsl:value-of select="@color"/></xsl:attribute></xsl:if><xsl:apply-templates/></span>
  </xsl:template>
  <xsl:template match="marque">
    <span class="marque {@type}">
      <xsl:if test="string(@explication)"><xsl:attribute name="title"><xsl:value-of select="@explication"/></xsl:attribute></xsl:if>
      <xsl:apply-templates/>
    </span>
  </xsl:template>
  <xsl:template match="frequence">
    <span class="frequence indice{@indice}" title="{@indice}"></span>
  </xsl:template>
  <xsl:template match="premiere_attestation">
    <span class="premiere_attestation">
      <xsl:choose>
        <xsl:when test="string(@attestation_romain)"><xsl:value-of select="@attestation_romain"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="@attestation"/></xsl:otherwise>
      </xsl:choose>
    </span>
  </xsl:template>

  <!-- Joiners and words the article leaves to the page. -->
  <xsl:template match="virgule"><xsl:text>, </xsl:text></xsl:template>
  <xsl:template match="ou[not(node())]"><span class="ou"> ou </span></xsl:template>
  <xsl:template match="et[not(node())]"><span class="et"> et </span></xsl:template>
  <xsl:template match="au[not(node())]"><span class="au"> au </span></xsl:template>
  <xsl:template match="invariable[not(node())]"><span class="invariable">invariable</span></xsl:template>
  <xsl:template match="est_origine_inconnue[not(node())]"><span class="est_origine_inconnue">Origine inconnue.</span></xsl:template>
  <xsl:template match="incertain[not(node())]"><span class="incertain">(?)</span></xsl:template>
  <xsl:template match="voirpp[not(node())]"><span class="voirpp">Voir le participe passé.</span></xsl:template>

  <!-- A word of the synonyms or antonyms article: a link whose text sits
       right inside a span with the word's identifier (the tab's arrow keys
       walk these spans). -->
  <xsl:template match="syn[@id]" priority="1">
    <span class="syn"><a class="syn" href="texodico:{@id}"><span class="liensyn" id="{@id}"><xsl:apply-templates/></span></a></span>
  </xsl:template>

  <!-- Links. -->
  <xsl:template match="*[starts-with(@id, 'texodico:')]">
    <a class="{local-name()}" href="{@id}"><xsl:apply-templates/></a>
  </xsl:template>
  <xsl:template match="url">
    <a class="url" href="{@lien}">
      <xsl:choose>
        <xsl:when test="node()"><xsl:apply-templates/></xsl:when>
        <xsl:otherwise><xsl:value-of select="@lien"/></xsl:otherwise>
      </xsl:choose>
    </a>
  </xsl:template>
  <xsl:template match="source[@url]">
    <div class="source {@type}"><a href="{@url}"><xsl:apply-templates/></a></div>
  </xsl:template>
  <!-- The encyclopedia box: its anchor child gives the article of the
       context menu's browser item. -->
  <xsl:template match="wikipedia">
    <div class="lien_wikipedia"><a class="wikipedia" href="wikipedia:{@graphie}">Voir dans l’encyclopédie</a></div>
  </xsl:template>
  <xsl:template match="liengoogle">
    <a class="liengoogle" href="https://www.google.com/search?q={@requete}">Chercher sur le Web</a>
  </xsl:template>
  <xsl:template match="listedessources">
    <a class="listedessources" href="{@id}">Liste des sources</a>
  </xsl:template>
  <xsl:template match="lien_vers_illustration">
    <a class="lien_vers_illustration" href="texodico:illus_{@id}">Illustration</a>
  </xsl:template>
  <xsl:template match="lien_vers_conjugueur">
    <a class="lien_vers_conjugueur" href="texodico:conjugueur">Conjugaison</a>
  </xsl:template>
  <xsl:template match="lien_vers_locutions_fautives">
    <a class="lien_vers_locutions_fautives" href="texodico:locutions_fautives">Locutions fautives</a>
  </xsl:template>
  <xsl:template match="illustration[@image]">
    <div class="illustration"><img src="{@image}" alt=""/><xsl:apply-templates/></div>
  </xsl:template>

  <!-- Every other element: its content in a span of its name. -->
  <xsl:template match="*">
    <span class="{local-name()}"><xsl:apply-templates/></span>
  </xsl:template>
</xsl:stylesheet>
