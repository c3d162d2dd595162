/*
 * Holds the vocabulary of the XML articles: tags, attribute templates, link formats, labels and
 * separators, grouped in one namespace per kind of article. The constants are built at start-up;
 * callers fill the %s and %d places and join the pieces in document order. Numeric codes become
 * texts through small look-up functions, which answer an empty text for an unknown code. The one
 * text computed later is the system's sub-version, read on demand under a mutex. Two functions
 * stand apart: one takes a word out of a marked-up title, the other writes a number in Roman
 * numerals.
 */
#include "base/constants/VocabulaireArticles.h"

#include <mutex>

#include "base/constants/ConstantesGlobales.h"
#include "base/constants/ServiceALaClienteleMac.h"

namespace {

UniChaine U(const char* utf8)
{
    return ConstanteUTF8(utf8);
}

UniChaine Depuis(std::u16string_view texte)
{
    return UniChaine(texte.data(), static_cast<int>(texte.size()));
}

// The entry of a table indexed from `premier`, kUniChaineNulle outside it.
template <std::size_t N>
const UniChaine& Entree(const UniChaine (&table)[N], int code, int premier)
{
    // With a first code of 1, code 1 reads index 0, while code 0 gives -1 and the empty text. The
    // size comes from the array itself, so a table can grow without a change here.
    const int i = code - premier;
    return i >= 0 && i < static_cast<int>(N) ? table[i] : kUniChaineNulle;
}

}  // namespace

// Makes both tags from a bare name: "mot" gives "<mot>" and "</mot>" followed by a line break.
// There is no place for attributes, which is why elements that carry some have separate opening
// and closing constants.
BaliseXML::BaliseXML(const char* nom)
    : ouvrante(U((std::string("<") + nom + ">").c_str())), fermante(U((std::string("</") + nom + ">\n").c_str()))
{}

// ---------------------------------------------------------------------------
namespace XMLVocOuvrage {

// Must be the very first text of a document: XML allows nothing before its declaration.
const UniChaine kEnteteXML = U("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
const UniChaine kFeuilleStyle = U("<?xml-stylesheet type=\"text/xsl\" href=\"dicos_elvorin%s.xsl\"?>\n");
// The two values are joined by "_", whereas kFeuilleStyle puts its single one straight after the
// name. An empty value there gives "dicos_elvorin.xsl".
const UniChaine kFeuilleStyleVariante = U("<?xml-stylesheet type=\"text/xsl\" href=\"dicos_elvorin%s_%s.xsl\"?>\n");
const UniChaine kTexteVide;
// Takes three texts in the order of the attributes. Like the other templates it escapes nothing,
// so a value holding "&", "<" or a double quote must be escaped before it is put in.
const UniChaine kOuvreDicos = U("<dicos plateforme=\"%s\" sous_plateforme=\"%s\" position=\"%s\">");
const UniChaine kFermeDicos = U("</dicos>\n");
const UniChaine kPlateforme = U("mac");

namespace {
UniChaine gSousPlateforme = U("nd");
// Stays false until a version has been read, which makes DonneSousPlateforme try again at its next
// call. Like the text above, it is read and written under the mutex below.
bool gSousPlateformeLue = false;
std::mutex gSousPlateformeVerrou;
const UniChaine kPositionsVue[] = {U("secondaire"), U("principal"), U("precisions"), U("palette"), U("conjugueur")};
}  // namespace

// Keeps the first two numbers of a version and joins them by "_": in "10.15.7" the second point is
// at 5, so "10.15" is kept and becomes "10_15". With one point or none the whole text is kept:
// "12" stays "12". An empty version gives "nd", the value that the caller takes as unreadable.
std::string CalculeSousPlateforme(const std::string& version)
{
    if (version.empty()) return "nd";
    const std::size_t premier = version.find('.');
    const std::size_t second = premier == std::string::npos ? std::string::npos : version.find('.', premier + 1);
    std::string resultat = version.substr(0, second);
    for (char& c : resultat)
        if (c == '.') c = '_';
    return resultat;
}

// Returns a reference that outlives the lock. This holds because the text is assigned at most
// once, on the first successful read, and stays the same afterwards.
const UniChaine& DonneSousPlateforme()
{
    const std::lock_guard<std::mutex> verrou(gSousPlateformeVerrou);
    if (!gSousPlateformeLue) {
        ServiceALaClienteleMac service;
        const std::string version =
            CalculeSousPlateforme(service.DonneVersionPlateforme().PreteCString(UniChaine::kCodageUTF8));
        // An unreadable version leaves "nd" and is read again next time.
        if (version != "nd") {
            gSousPlateforme = U(version.c_str());
            gSousPlateformeLue = true;
        }
        // A first copy marks the text as shared: later copies, from any
        // thread, only read it.
        const UniChaine partage(gSousPlateforme);
    }
    return gSousPlateforme;
}

// Codes start at 1: 1 is "secondaire" and 5 "conjugueur"; 0 and 6 give the empty text.
const UniChaine& DonnePositionVue(int sorte)
{
    return Entree(kPositionsVue, sorte, 1);
}

// The identifier prefixes below carry their own final "_", so what follows is joined without a
// separator. kPrefixeWikipedia ends in ":" instead.
const UniChaine kPrefixeHomographe = U("homographe_");
const UniChaine kPrefixeVersVedette = U("versvedette_");
const UniChaine kPrefixeGuides = U("guides_");
const UniChaine kPrefixeGuidesNoAbs = U("guidesnoabs_");
const UniChaine kPrefixeMotCliquay = U("motcliquay_");
const UniChaine kPrefixeWikipedia = U("wikipedia:");
// The number comes second, between texts. Arguments given in another order would be read with the
// wrong type.
const UniChaine kOuvreEntete = U("<entete type=\"%s\" nb=\"%d\" categorie=\"%s\" categorie_abreg=\"%s\">");
const UniChaine kFermeEntete = U("</entete>\n");
const UniChaine kOuvreFormeCanonique = U("<formecanonique id=\"%s\">");
const UniChaine kFermeFormeCanonique = U("</formecanonique>\n");
const BaliseXML kHomographes("homographes");
// An element closed within its own tag, so it has no closing constant; four texts fill it.
const UniChaine kHomographe = U("<homographe categ_courte=\"%s\" categ_longue=\"%s\" id=\"%s\" perso=\"%s\"/>\n");
const UniChaine kVrai = U("vrai");
const UniChaine kFaux = U("faux");
const UniChaine kOuvreSurlignay = U("<surlignay>");
// No line break here, unlike most closing tags: a highlight stands inside running text, where a
// break would add white space.
const UniChaine kFermeSurlignay = U("</surlignay>");
const UniChaine kPremierSurlignement = U("<premiersurlignement/>");
const BaliseXML kMot("mot");
const BaliseXML kOuvrage("ouvrage");
const UniChaine kOuvreArticle = U("<article id=\"%s\">");
const UniChaine kFermeArticle = U("</article>\n");
// This template and the next two take an explanation, then an article; they differ by their fixed
// type. kFermeMarque closes them, and closes kOuvreMarqueEtiquette, which takes no argument.
const UniChaine kOuvreMarqueUsage = U("<marque type=\"usage\" explication=\"%s\" article=\"%s\">");
const UniChaine kOuvreMarqueTresFam = U("<marque type=\"tresfam\" explication=\"%s\" article=\"%s\">");
const UniChaine kOuvreMarqueDomaine = U("<marque type=\"domaine\" explication=\"%s\" article=\"%s\">");
const UniChaine kOuvreMarqueEtiquette = U("<marque type=\"etiquette\">");
const UniChaine kFermeMarque = U("</marque>\n");
const UniChaine kOuvreListeMarques = U("<liste type=\"marque\">");
const UniChaine kFermeListe = U("</liste>\n");
const UniChaine kSeparateurMarques = U(" ");
const UniChaine kOu = U("<ou/>\n");
const UniChaine kOuvreZoneNote = U("<zonenote nb=\"%d\">");
const UniChaine kFermeZoneNote = U("</zonenote>\n");
const BaliseXML kListeRemarque("listeremarque");
const UniChaine kOuvreBlocRemarque = U("<blocremarque type=\"%s\" nb=\"%d\">");
const UniChaine kFermeBlocRemarque = U("</blocremarque>\n");
const BaliseXML kTitre("titre");
const BaliseXML kLong("long");
const BaliseXML kCourt("court");
const BaliseXML kSing("sing");
const BaliseXML kPlur("plur");
// kFermeComplement closes both this form and the plain one.
const UniChaine kOuvreComplementImportant = U("<complement type=\"important\">");
const UniChaine kOuvreComplement = U("<complement>");
const UniChaine kFermeComplement = U("</complement>\n");
const UniChaine kDiaporama = U("diaporama");
const UniChaine kDevinerMot = U("devinermot");
// The prefix brings its own separator, so none stands between the first two places: "homographe_",
// 12, 3 and "mot" give "texodico:homographe_12_3_mot".
const UniChaine kFormatLienEntree = U("texodico:%s%d_%d_%s");
const UniChaine kFormatLienNumero = U("texodico:%s%d");
const UniChaine kFormatLienNumeroTexte = U("texodico:%s%d_%s");
// Written without a leading "#".
const UniChaine kCouleurSurlignage = U("F6F688");
const UniChaine kDebutFermeture = U("</");
// When a text is escaped with these, "&" must be replaced first; otherwise the "&" of a fresh
// "&lt;" would be escaped again into "&amp;lt;".
const UniChaine kEntiteEsperluette = U("&amp;");
const UniChaine kEntiteInferieur = U("&lt;");
const UniChaine kEntiteSuperieur = U("&gt;");

}  // namespace XMLVocOuvrage

// ---------------------------------------------------------------------------
namespace XMLVocSynonymes {

const UniChaine kPrefixeFleche = U("fleche_");
const UniChaine kPrefixeSynNo = U("syn_no_");
const UniChaine kPrefixeSynCh = U("syn_ch_");
const UniChaine kSeparateur = U(" ");
const UniChaine kValeurF = U("F");
const BaliseXML kSupersens("supersens");
const BaliseXML kLigne("ligne");
const BaliseXML kContexte("contexte");
// The identifier comes first, then the separator. Both are texts, so swapping them would go
// unnoticed by any check of types.
const UniChaine kOuvreSyn = U("<syn id=\"%s\" sep=\"%s\">");
const UniChaine kFermeSyn = U("</syn>\n");
const UniChaine kOuvreListeSyn = U("<liste type=\"syn\">");
const UniChaine kFermeListe = U("</liste>\n");
const UniChaine kOuvreSens = U("<sens>");
// Closed by kFermeSens, like the plain form above.
const UniChaine kOuvreSensSeul = U("<sens seul=\"oui\">");
const UniChaine kFermeSens = U("</sens>\n");
const UniChaine kOuvreNiveau = U("<niveau type=\"%s\">");
const UniChaine kFermeNiveau = U("</niveau>\n");

namespace {
// Pairs a code with its text, so that the rows may stand in any order.
struct TypeNiveau {
    int code;
    UniChaine nom;
};
// The position is not the code: index 0 holds code 2. Reading this table by index would exchange
// "hyperonyme" and "synant".
const TypeNiveau kTypesNiveau[] = {{2, U("hyperonyme")}, {1, U("hyponyme")}, {0, U("synant")}};
}  // namespace

const UniChaine& DonneTypeNiveau(int code)
{
    // Compares codes one by one; code 3 or a negative one matches no row and gives the empty text.
    for (const TypeNiveau& t : kTypesNiveau)
        if (t.code == code) return t.nom;
    return kUniChaineNulle;
}

}  // namespace XMLVocSynonymes

// ---------------------------------------------------------------------------
namespace XMLVocConvDefinitions {
const UniChaine kEspace = U(" ");
// This is U+2019, not the straight apostrophe; a comparison with "'" fails.
const UniChaine kApostrophe = U("’");
}  // namespace XMLVocConvDefinitions

// ---------------------------------------------------------------------------
namespace XMLVocDefinitions {

const UniChaine kPrefixeVoirPP = U("voirpp_");
const UniChaine kPrefixeAbrev = U("abrev_");
const UniChaine kPrefixeIllus = U("illus_");
const UniChaine kPrefixeDicoPerso = U("dicoperso_");
// The same text as the prefix of this name in XMLVocSynonymes, but a separate constant: changing
// one leaves the other as it is.
const UniChaine kPrefixeFleche = U("fleche_");
const UniChaine kSectionPrecisions = U("precisions");
const UniChaine kSectionConjugueur = U("conjugueur");
const UniChaine kSectionHistorique = U("historique");
const UniChaine kSectionAnalogie = U("analogie");
const UniChaine kSectionSynonyme = U("synonyme");
const UniChaine kSectionLocutionsFautives = U("locutions_fautives");
const UniChaine kNomDef = U("def");
const UniChaine kNomPremierSurlignement = U("PremierSurlignement");
const UniChaine kNomLocutionsFautives = U("LocutionsFautives");
const BaliseXML kExemple("exemple");
const BaliseXML kFormulation("formulation");
const BaliseXML kDefinition("definition");
const BaliseXML kLigne("ligne");
const BaliseXML kAtome("atome");
const BaliseXML kSupersens("supersens");
const BaliseXML kNomPropre("nompropre");
const BaliseXML kInfo("info");
const BaliseXML kEtiquette("etiquette");
const BaliseXML kValeur("valeur");
const BaliseXML kLocution("locution");
const BaliseXML kNiveauLocutionFautives("niveau_locution_fautives");
const BaliseXML kLocutionFautive("locution_fautive");
const BaliseXML kChaineFautive("chaine_fautive");
const BaliseXML kDefinitionLocutionFautive("definition_locution_fautive");
const BaliseXML kTypeLocutionFautive("type_locution_fautive");
const BaliseXML kMarqueLocutionFautive("marque_locution_fautive");
const BaliseXML kResteLocutionFautive("reste_locution_fautive");
const BaliseXML kListeMorpho("listemorpho");
const BaliseXML kEtiquetteSimple("etiquette_simple");
const BaliseXML kListeValeur("liste_valeur");
const BaliseXML kRemarque("remarque");
const BaliseXML kSeparateurRemarque("separateur_remarque");
const BaliseXML kBlocANoter("blocanoter");
const BaliseXML kNotesFlexion("notesflexion");
const BaliseXML kMotPourTrait("motpourtrait");
const BaliseXML kNotes("notes");
const BaliseXML kNotesProscrites("notesproscrites");
const BaliseXML kGuides("guides");
const BaliseXML kVoirPP("voirpp");
const BaliseXML kColonneIllustration("colonneillustration");
const UniChaine kOuvreNiveauNormal = U("<niveau type=\"normal\">");
// Both forms of "niveau" end with kFermeNiveau.
const UniChaine kOuvreNiveauLocution = U("<niveau type=\"locution\">");
const UniChaine kFermeNiveau = U("</niveau>\n");
const UniChaine kOuvreListeTitre = U("<liste type=\"titre\">");
const UniChaine kFermeListe = U("</liste>\n");
const UniChaine kOuvreTitre = U("<titre>");
// No line break follows, which is why this pair is not a BaliseXML: that type would add one after
// the title.
const UniChaine kFermeTitre = U("</titre>");
const UniChaine kSeparateurOu = U(" ou ");
const UniChaine kSeparateurVirgule = U(", ");
const UniChaine kSeparateurEspace = U(" ");
// The space before the colon is a no-break one, which keeps the colon on the line of the word
// before it. These separators carry their own spaces, so callers add none.
const UniChaine kSeparateurDeuxPoints = U("\u00A0: ");
const UniChaine kOuvreMorpho = U("<morpho id=\"%s\">");
const UniChaine kOuvreMorphoSignificatif = U("<morpho type=\"significatif\" id=\"%s\">");
const UniChaine kFermeMorpho = U("</morpho>\n");
// In order: masculine singular, masculine plural, feminine singular, feminine plural. The
// abbreviations hold no-break spaces so that "m. s." is not split over two lines. The last text is
// "plur." in both plural rows, so it does not identify a block; the first one does.
const BlocMorpho kBlocsMorpho[kNbBlocsMorpho] = {
    {U("ms"), U("m.\u00A0s."), U("masc.")},
    {U("mp"), U("m.\u00A0pl."), U("plur.")},
    {U("fs"), U("f.\u00A0s."), U("fém.")},
    {U("fp"), U("f.\u00A0pl."), U("plur.")},
};
const UniChaine kInvariable = U("<invariable/>\n");
const UniChaine kLienVersConjugueur = U("<lien_vers_conjugueur/>\n");
const UniChaine kOuvreMot = U("<mot id=\"%s\">");
const UniChaine kFermeMot = U("</mot>\n");
const UniChaine kOuvreEtiquetteTitreRemarque = U("<etiquette type=\"titre_remarque\">");
const UniChaine kFermeEtiquette = U("</etiquette>\n");
const UniChaine kFrequence = U("<frequence indice=\"%d\"/>\n");
const UniChaine kOuvreDicoPerso = U("<dicoperso id=\"%s\">");
const UniChaine kFermeDicoPerso = U("</dicoperso>\n");
const UniChaine kVoirPPVide = U("<voirpp/>\n");
const UniChaine kWikipedia = U("<wikipedia graphie=\"%s\"/>\n");
const UniChaine kLienVersLocutionsFautives = U("<lien_vers_locutions_fautives/>\n");
// Takes seven values: a number and its Roman form for the start, the attestation and the end, then
// the position as a number. The compiler joins the two literals, so the space that ends the first
// is needed to separate two attributes.
const UniChaine kPremiereAttestation =
    U("<premiere_attestation debut=\"%d\" debut_romain=\"%s\" attestation=\"%d\" "
      "attestation_romain=\"%s\" fin=\"%d\" fin_romain=\"%s\" position=\"%d\"/>\n");
const UniChaine kSorteLien = U("lien");
const UniChaine kSorteIllustration = U("illustration");
const UniChaine kOuvreSerieIllustration = U("<serieillustration type=\"%s\">");
const UniChaine kFermeSerieIllustration = U("</serieillustration>\n");
// Number first, then the image; the next constant is the form without an image, and
// kFermeIllustration closes both.
const UniChaine kOuvreIllustrationImage = U("<illustration id=\"%d\" image=\"%s\">");
const UniChaine kOuvreIllustration = U("<illustration id=\"%d\">");
const UniChaine kFermeIllustration = U("</illustration>\n");
const UniChaine kLienVersIllustration = U("<lien_vers_illustration id=\"%d\"/>\n");

namespace {
// Indexed from 0. These codes are not those of DonneNomZone in MotsDicos.cpp: the two tables agree
// up to 3, but 4 is a faulty locution's definition here and "MarqueLocution" there.
const UniChaine kEtiquettesZones[] = {
    U("Inconnu"),
    U("Définition"),
    U("Marque dans une définition"),
    U("Définition d’une locution"),
    U("Définition d’une locution fautive"),
    U("Locution"),
    U("Locution fautive"),
    U("Marque dans une locution"),
};
}  // namespace

const UniChaine& DonneEtiquetteZone(int code)
{
    // Code 0 has a text of its own, "Inconnu"; a code outside the table gives the empty text
    // instead.
    return Entree(kEtiquettesZones, code, 0);
}

// No prefix is the start of another, since "Le <i>" and "Les <i>" part at the third character. The
// order of the tests therefore does not change the result.
const UniChaine kPrefixesTitre[kNbPrefixesTitre] = {U("Le <i>"), U("L’<i>"), U("Les <i>"), U("La <i>")};
const UniChaine kFinTitre = U("</i>");

// Takes what stands between a known article with its "<i>" and the next "</i>". In "Le
// <i>chat</i>" the prefix has 6 characters and the end is found at 10, which gives the 4
// characters of "chat". Text after that end is ignored. "Le <i></i>" answers true with an empty
// word; on false, mot is left unchanged.
bool ExtraisMotDuTitre(const UniChaine& titre, UniChaine& mot)
{
    const std::u16string_view vue = titre.Vue();
    const std::u16string_view fin = kFinTitre.Vue();
    if (vue.find(fin) == std::u16string_view::npos) return false;
    for (const UniChaine& prefixe : kPrefixesTitre) {
        if (!titre.CommencePar(prefixe)) continue;
        const std::size_t debut = prefixe.Vue().size();
        // Searched from the end of the prefix, so the first closing tag after it ends the word.
        const std::size_t finMot = vue.find(fin, debut);
        if (finMot == std::u16string_view::npos) return false;
        mot = Depuis(vue.substr(debut, finMot - debut));
        return true;
    }
    return false;
}

}  // namespace XMLVocDefinitions

// ---------------------------------------------------------------------------
namespace XMLVocConvMultiMots {
const UniChaine kSouligne = U("_");
const UniChaine kPoint = U(".");
}  // namespace XMLVocConvMultiMots

// ---------------------------------------------------------------------------
namespace XMLVocMultiMots {

// The final "_" keeps similar prefixes apart: "locution_" is not the start of "locutionfautive_",
// nor "defduneloc_" that of "defdunelocfautive_".
const UniChaine kPrefixesId[kNbPrefixesId] = {
    U("ajout_"),    U("mot_"),      U("combinatoire_"), U("locution_"),   U("locutionfautive_"),
    U("synonyme_"), U("antonyme_"), U("definition_"),   U("defduneloc_"), U("defdunelocfautive_"),
};
const UniChaine kCombiLocution = U("locution");
const UniChaine kCombiAProscrire = U("construction à proscrire");
const UniChaine kCombiCooccurrence = U("cooccurrence");
const UniChaine kRechercheEclair = U("<recherche_eclair/>");
const BaliseXML kMultiMots("multimots");
const UniChaine kOuvreResultat = U("<resultat_multimots cardinalitay=\"%d\">");
const UniChaine kFermeResultat = U("</resultat_multimots>\n");
const BaliseXML kListeElements("liste_elements_multimots");
const UniChaine kOuvreListe = U("<liste_multimots type=\"%s\" etiquette=\"%s\">");
// The subtype goes between the type and the label, so the label moves from second to third place.
const UniChaine kOuvreListeSousType = U("<liste_multimots type=\"%s\" sous_type=\"%s\" etiquette=\"%s\">");
const UniChaine kFermeListe = U("</liste_multimots>\n");
const UniChaine kOuvreElement = U("<element_multimots type=\"%s\" id=\"%s\">");
// Beware of the order when changing from kOuvreElement: the identifier is second there and fourth
// here, after the subtype and the label.
const UniChaine kOuvreElementSousType =
    U("<element_multimots type=\"%s\" sous_type=\"%s\" etiquette=\"%s\" id=\"%s\">");
const UniChaine kFermeElement = U("</element_multimots>\n");
const BaliseXML kChaine("chaine");
const BaliseXML kCateg("categ");
const BaliseXML kCategCourte("categ_courte");
const BaliseXML kSourceCitation("source_citation");
const BaliseXML kAuteur("auteur");
const BaliseXML kOeuvre("oeuvre");
const UniChaine kUrl = U("<url lien=\"%s\"/>\n");
const UniChaine kOuvreAjoutMot = U("<ajoutmot id=\"%s\">");
const UniChaine kFermeAjoutMot = U("</ajoutmot>\n");
const UniChaine kWikipedia = U("<wikipedia graphie=\"%s\"/>\n");
const UniChaine kTypeAutresRessources = U("autres_ressources");
const UniChaine kAutreRessource = U("Autre ressource");
const UniChaine kAutresRessources = U("Autres ressources");
const UniChaine kTypeArticle = U("multimot");

namespace {
// Codes 1 to 8. Codes 5 and 6 share "definition", so the text does not lead back to a single code.
const UniChaine kTypesElement[] = {U("mot"),
                                   U("synonyme"),
                                   U("locution"),
                                   U("locution_fautive"),
                                   U("definition"),
                                   U("definition"),
                                   U("definition_locution_fautive"),
                                   U("combi")};
// Read with the same codes as kEtiquettesListe, so the two tables must change together: 3 gives
// "locution" and "Locutions", 6 gives "combi" and "Cooccurrences". The element codes above are
// another series: 2 is "synonyme" there and "definition" here.
const UniChaine kTypesListe[] = {U("mot"), U("definition"), U("locution"), U("synonyme"), U("analogie"), U("combi")};
const UniChaine kEtiquettesListe[] = {U("Mot"),       U("Définitions"), U("Locutions"),
                                      U("Synonymes"), U("Analogies"),   U("Cooccurrences")};
const UniChaine kSousTypesRelation[] = {U("synonyme"), U("hyperonyme"), U("hyponyme"), U("antonyme")};
}  // namespace

const UniChaine& DonneTypeElement(int code)
{
    return Entree(kTypesElement, code, 1);
}
const UniChaine& DonneTypeListe(int code)
{
    return Entree(kTypesListe, code, 1);
}
const UniChaine& DonneEtiquetteListe(int code)
{
    return Entree(kEtiquettesListe, code, 1);
}
const UniChaine& DonneSousTypeRelation(int code)
{
    return Entree(kSousTypesRelation, code, 1);
}

}  // namespace XMLVocMultiMots

// ---------------------------------------------------------------------------
namespace XMLVocCitations {
const UniChaine kListeDesSources = U("<listedessources id=\"%s\"/>\n");
const BaliseXML kListeCitations("listecitations");
const BaliseXML kCitation("citation");
// The type comes before the address; kSourceWeb and kSourceLitt below are texts of the kind that
// the first place takes.
const UniChaine kOuvreSource = U("<source type=\"%s\" url=\"%s\">");
const UniChaine kFermeSource = U("</source>\n");
const UniChaine kSourceWeb = U("web");
const UniChaine kSourceLitt = U("litt");
const BaliseXML kTitre("titre");
const BaliseXML kAuteur("auteur");
const UniChaine kLienGoogle = U("<liengoogle requete=\"%s\"/>\n");
const BaliseXML kInfoCitation("infocitation");
}  // namespace XMLVocCitations

// ---------------------------------------------------------------------------
namespace XMLVocHistorique {
const UniChaine kBidonHistorique = U("bidon_historique");
const UniChaine kNomDef = U("def");
const BaliseXML kHistorique("historique");
const BaliseXML kEvolution("evolution");
const BaliseXML kCitations("citations");
const BaliseXML kCitation("citation");
const UniChaine kOuvrePeriode = U("<periode debut=\"%s\" fin=\"%s\" sep=\"%s\">");
const UniChaine kFermePeriode = U("</periode>\n");
const BaliseXML kFormes("formes");
const UniChaine kOuvreForme = U("<forme id=\"%d\">");
const UniChaine kFermeForme = U("</forme>\n");
const UniChaine kFormeIncertaine = U("<forme_incertaine/>\n");
// The same element exists in two forms: this one is complete and empty, while the BaliseXML below
// encloses content. Using both for one form would write the element twice.
const UniChaine kFormeDeduiteVide = U("<forme_deduite/>\n");
const BaliseXML kFormeDeduite("forme_deduite");
const UniChaine kOuvreSiecle = U("<siecle no=\"%s\">");
const UniChaine kFermeSiecle = U("</siecle>\n");
const BaliseXML kSiecles("siecles");
const BaliseXML kPhrase("phrase");
const BaliseXML kAuteur("auteur");
const BaliseXML kOeuvre("oeuvre");
const BaliseXML kRemarqueEtymologique("remarque_etymologique");
const BaliseXML kParagraphe("paragraphe");
const UniChaine kUrl = U("<url lien=\"%s\"/>\n");
const UniChaine kOuvreVedette = U("<vedette id=\"%d\">");
// No line break, so the text after the headword follows it directly.
const UniChaine kFermeVedette = U("</vedette>");
const UniChaine kAuteurInconnu = U("auteur inconnu");
const UniChaine kOeuvreInconnue = U("œuvre inconnue");
const UniChaine kOeuvreCollective = U("œuvre collective");
}  // namespace XMLVocHistorique

// ---------------------------------------------------------------------------
namespace XMLVocEtymologie {
const UniChaine kPrefixeVoirMot = U("voirmot_");
const UniChaine kNomDef = U("def");
const UniChaine kNomReste = U("reste");
const UniChaine kOuvreMotType = U("<mot id=\"%s\" type=\"%s\">");
// The identifier and the type come first, as in kOuvreMotType, then the category and its two
// introductions, "min" before "maj". The form without an identifier starts at the category.
// kFermeMot closes the three of them.
const UniChaine kOuvreMotCategorie =
    U("<mot id=\"%s\" type=\"%s\" categorie=\"%s\" intro_categorie_min=\"%s\" "
      "intro_categorie_maj=\"%s\">");
const UniChaine kOuvreMotSansId = U("<mot categorie=\"%s\" intro_categorie_min=\"%s\" intro_categorie_maj=\"%s\">");
const BaliseXML kMot("mot");
const UniChaine kFermeMot = U("</mot>\n");
const UniChaine kOuvreEtymologie = U("<etymologie>");
const UniChaine kOuvreEtymologieNb = U("<etymologie nb=\"%d\">");
const UniChaine kFermeEtymologie = U("</etymologie>\n");
const UniChaine kOuvreInfo = U("<info>");
// The three typed forms and the plain one above end with kFermeInfo.
const UniChaine kOuvreInfoAnalysable = U("<info type=\"analysable\">");
const UniChaine kOuvreInfoContraction = U("<info type=\"contraction\">");
const UniChaine kOuvreInfoComposition = U("<info type=\"composition\">");
const UniChaine kFermeInfo = U("</info>\n");
const UniChaine kOuvreParain = U("<parain type=\"%s\">");
const UniChaine kFermeParain = U("</parain>\n");
const BaliseXML kFlexionEtrangere("flexion_etrangere");
const BaliseXML kIntroTypeFlexion("intro_type_flexion");
const BaliseXML kTypeFlexion("type_flexion");
const BaliseXML kValeurFlexion("valeur_flexion");
const UniChaine kAfficheFormeCanoniqueEtFlexion = U("<affiche_forme_canonique_et_flexion_etrangere/>\n");
const BaliseXML kTraduction("traduction");
const BaliseXML kEtymon("etymon");
const UniChaine kOuvreLangue = U("<langue id_article=\"%s\">");
const UniChaine kFermeLangue = U("</langue>\n");
const UniChaine kCategorieOrigine = U("<categorie_origine/>\n");
const UniChaine kAffixe = U("<affixe/>\n");
const UniChaine kAbreviation = U("<abreviation/>\n");
// The "long", "abregay" and "simple" templates take the same four texts in the same order: short
// introduction, its "maj" form, long introduction, its "maj" form. Each has its own closing tag,
// so the pair must be chosen together.
const UniChaine kOuvreLong =
    U("<long intro_courte=\"%s\" intro_courte_maj=\"%s\" intro_longue=\"%s\" "
      "intro_longue_maj=\"%s\">");
const UniChaine kFermeLong = U("</long>\n");
const UniChaine kOuvreAbregay =
    U("<abregay intro_courte=\"%s\" intro_courte_maj=\"%s\" intro_longue=\"%s\" "
      "intro_longue_maj=\"%s\">");
const UniChaine kFermeAbregay = U("</abregay>\n");
const UniChaine kOuvreSimple =
    U("<simple intro_courte=\"%s\" intro_courte_maj=\"%s\" intro_longue=\"%s\" "
      "intro_longue_maj=\"%s\">");
const UniChaine kFermeSimple = U("</simple>\n");
// The name of the attribute carries the information here; its value is empty in both forms.
const UniChaine kIncertainMin = U("<incertain min=\"\"/>\n");
const UniChaine kIncertainMaj = U("<incertain maj=\"\"/>\n");
const UniChaine kFondPrimitif = U("<fond_primitif/>\n");
const UniChaine kEstOrigineInconnue = U("<est_origine_inconnue/>\n");
const UniChaine kEtymonsAffixes = U("<etymons_affixes/>\n");
const UniChaine kEtymonsInfluences = U("<etymons_influences/>\n");
const UniChaine kEtymonsIncertains = U("<etymons_incertains/>\n");
const UniChaine kVirgule = U("<virgule/>\n");
const UniChaine kEt = U("<et/>\n");
const UniChaine kOu = U("<ou/>\n");
const BaliseXML kSens("sens");
const BaliseXML kSignificationSens("signification_sens");
const UniChaine kOuvreExplicationDecomposition = U("<explication_etymon_etranger type=\"decomposition\">");
const UniChaine kOuvreExplicationAbreviation = U("<explication_etymon_etranger type=\"abreviation\">");
const UniChaine kFermeExplication = U("</explication_etymon_etranger>\n");
const BaliseXML kChaineEtrangere("chaine_etrangere");
const BaliseXML kChaineNonDecomposee("chaine_non_decomposee");
}  // namespace XMLVocEtymologie

// ---------------------------------------------------------------------------
namespace XMLVocConjugaisons {
const UniChaine kTypeArticle = U("conjugaison");
const BaliseXML kListeAuxiliaire("listeauxiliaire");
const UniChaine kOuvreAuxiliaire = U("<auxiliaire ident=\"%s\" actif=\"%s\">");
const UniChaine kFermeAuxiliaire = U("</auxiliaire>\n");
const BaliseXML kType("type");
const UniChaine kOuvreMode = U("<mode ident=\"%s\" type=\"%s\">");
const UniChaine kFermeMode = U("</mode>\n");
const UniChaine kOuvreTemps = U("<temps ident=\"%s\">");
const UniChaine kFermeTemps = U("</temps>\n");
const UniChaine kOuvreConjugaison = U("<conjugaison pronom=\"%s\">");
const UniChaine kFermeConjugaison = U("</conjugaison>\n");
const BaliseXML kFlexion("flexion");
// Neither this pair nor the "term" pair below holds a line break, so wrapping part of a word adds
// nothing to its text.
const UniChaine kOuvreCod = U("<cod>");
const UniChaine kFermeCod = U("</cod>");
const UniChaine kOuvreTerm = U("<term>");
const UniChaine kFermeTerm = U("</term>");
const UniChaine kOuvrePronominal = U("<pronominal id=\"%s\">");
const UniChaine kFermePronominal = U("</pronominal>\n");
// "actif" is fixed to "faux" here, unlike in kOuvreAuxiliaire; the identifier is the one place to
// fill.
const UniChaine kOuvreOptionsAccord = U("<optionsaccord ident=\"%s\" actif=\"faux\">");
const UniChaine kFermeOptionsAccord = U("</optionsaccord>\n");
const UniChaine kVariableAccord = U("<variable nom=\"Accord\" val=\"0\"/>\n");
// The number comes first, then two texts. The matching closing tag is
// XMLVocOuvrage::kFermeZoneNote, as this namespace defines none.
const UniChaine kOuvreZoneNoteConjugaison = U("<zonenote nb=\"%d\" type=\"conjug\" ident=\"%s\" actif=\"%s\">");
const UniChaine kComplementSubjonctif = U("(que...)");
// An arrow, no-break spaces and non-breaking hyphens (U+2011) keep the whole reference on one
// line.
const UniChaine kRenvoiSubjonctif = U("\u2192\u00A0Subj.\u00A0p.\u2011q.\u2011p.");
const UniChaine kPrefixeAuxiliaire = U("auxiliaire_");
const UniChaine kPrefixePronominal = U("pronominal_");
const UniChaine kPrefixeOptionsAccord = U("optionsaccord_");
}  // namespace XMLVocConjugaisons

// ---------------------------------------------------------------------------
const UniChaine kChiffresRomains[kNbChiffresRomains] = {
    U("M"), U("CM"), U("D"), U("CD"), U("C"), U("XC"), U("L"), U("XL"), U("X"), U("IX"), U("V"), U("IV"), U("I"),
};
// Parallel to kChiffresRomains and in descending order, with the subtractive pairs in their place.
// 900 must come before 500, and 4 before 1, or 4 would be written "IIII".
const int kValeursRomaines[kNbChiffresRomains] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};

// Takes the largest values first: 1994 gives "M" and leaves 994, "CM" leaves 94, "XC" leaves 4,
// and "IV" ends it as "MCMXCIV". Zero and negative numbers give an empty text. There is no upper
// limit, so thousands simply repeat: 4000 is "MMMM".
UniChaine EcrisEnRomain(int nombre)
{
    std::u16string texte;
    for (int i = 0; i < kNbChiffresRomains && nombre > 0; ++i) {
        for (int n = nombre / kValeursRomaines[i]; n > 0; --n) texte += kChiffresRomains[i].Vue();
        // The remainder is smaller than the value just used, which keeps the later symbols in
        // descending order.
        nombre %= kValeursRomaines[i];
    }
    return Depuis(texte);
}
