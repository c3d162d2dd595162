/*
 * Reads XML with libxml2's pull reader and writes it with libxml2's streaming writer, each working
 * on the descriptor of a C file that Ouvre opens and Ferme closes. Ouvre creates one or the other
 * according to the mode, so the pointer of the other side stays null. Lis moves the current node
 * that the reading methods describe; the subtree and XPath methods expand that node, then
 * serialise it or a copy of it. Calls that may make the parser load a resource raise a per-thread
 * count, which a process-wide entity loader consults before letting the request through.
 */
#include "base/io/FichierXML.h"

#include "base/constants/ConstantesGlobales.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>
#include <libxml/xpath.h>

#include <cstring>
#include <mutex>
#include <string>

namespace bdx {

namespace {

// ---- External resources while a document is read

// Depth of the reading calls in progress on this thread: the loader below
// applies its rule only to them, and leaves other users of libxml2 (style
// sheets, property lists) to the loader they had.
thread_local int tLecturesEnCours = 0;
// Written once, in InstalleChargeur, then only read by ChargeurProtege. When it is null, a request
// that passes the rule still loads nothing.
xmlExternalEntityLoader gChargeurPrecedent = nullptr;
// The loader is global to the process, so one installation serves every object. A second one would
// save ChargeurProtege as its own predecessor, and it would then call itself without end.
std::once_flag gChargeurInstalle;

// A colon marks a scheme only when no slash comes before it. In "dtd/a:b.dtd" the slash is at 3
// and the colon at 5, so this is a path and is accepted; an http address has its colon before its
// first slash and fails the comparison with "file:". A null address is refused.
bool EstURLLocale(const char* url)
{
    if (url == nullptr) return false;
    const char* deuxPoints = std::strchr(url, ':');
    const char* barre = std::strchr(url, '/');
    // No scheme (a path), or the file scheme.
    if (deuxPoints == nullptr || (barre != nullptr && barre < deuxPoints)) return true;
    return std::strncmp(url, "file:", 5) == 0;
}

// While a document is read, only its DTD (with the parameter entities it
// uses) may be loaded, from a local file: the parser loads it within the
// document's own context, before the first element starts. An external
// general entity is loaded into a context of its own, which has no input
// yet: it is refused, so a document can never pull a file of the machine
// into its text.
xmlParserInputPtr ChargeurProtege(const char* url, const char* id, xmlParserCtxtPtr contexte)
{
    if (tLecturesEnCours > 0) {
        // The context is tested for null before its fields are read. A non-null node means that an
        // element is already open, hence that the request comes from the content and not from the
        // DTD.
        if (contexte == nullptr || contexte->input == nullptr || contexte->node != nullptr || !EstURLLocale(url)) {
            return nullptr;
        }
    }
    return gChargeurPrecedent != nullptr ? gChargeurPrecedent(url, id, contexte) : nullptr;
}

void InstalleChargeur()
{
    std::call_once(gChargeurInstalle, [] {
        xmlInitParser();
        // The old loader is saved before it is replaced: in the reverse order this call would
        // return ChargeurProtege itself.
        gChargeurPrecedent = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(ChargeurProtege);
    });
}

// Marks the enclosing scope as a reading call, whichever return ends it. A count, unlike a flag,
// lets such scopes nest: leaving the inner one brings it from 2 to 1, and the rule still applies.
// A copy would lower the count without having raised it, so copying is deleted.
class LectureEnCours {
public:
    LectureEnCours() { ++tLecturesEnCours; }
    ~LectureEnCours() { --tLecturesEnCours; }
    LectureEnCours(const LectureEnCours&) = delete;
    LectureEnCours& operator=(const LectureEnCours&) = delete;
};

// ---- Texts

std::string UTF8(const UniChaine& texte)
{
    return texte.PreteCString(UniChaine::kCodageUTF8);
}
// The pointer belongs to texte and is valid only while that string lives unchanged, which is why
// callers keep the converted text in a local variable during the libxml2 call.
const xmlChar* X(const std::string& texte)
{
    return reinterpret_cast<const xmlChar*>(texte.c_str());
}

// Null becomes the empty text, so a caller cannot tell an absent attribute from one whose value is
// empty.
UniChaine DepuisXML(const xmlChar* texte)
{
    if (texte == nullptr) return UniChaine();
    return UniChaine(reinterpret_cast<const char*>(texte), UniChaine::kCodageUTF8);
}

// A string that libxml2 allocated, freed after the copy.
UniChaine DepuisXMLLibere(xmlChar* texte)
{
    UniChaine resultat = DepuisXML(texte);
    if (texte != nullptr) xmlFree(texte);
    return resultat;
}

// The serialisation of a node of the document, without added formatting.
std::string Serialise(xmlDocPtr document, xmlNodePtr noeud)
{
    std::string resultat;
    xmlBufferPtr tampon = xmlBufferCreate();
    if (tampon == nullptr) return resultat;
    // The dump answers a byte count, or -1 on failure, in which case the result stays empty.
    if (xmlNodeDump(tampon, document, noeud, 0, 0) >= 0) {
        resultat.assign(reinterpret_cast<const char*>(xmlBufferContent(tampon)),
                        static_cast<size_t>(xmlBufferLength(tampon)));
    }
    xmlBufferFree(tampon);
    return resultat;
}

// A temporary document whose root is a deep copy of the node.
class CopieTemporaire {
public:
    // Any step that fails leaves Racine null, as a null node does; callers test that one pointer.
    explicit CopieTemporaire(xmlNodePtr noeud)
    {
        if (noeud == nullptr) return;
        monDocument = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
        if (monDocument == nullptr) return;
        maRacine = xmlDocCopyNode(noeud, monDocument, 1);
        // Once attached, the copy is released by xmlFreeDoc with its document, and XPath can reach
        // it from the document node.
        if (maRacine != nullptr) xmlAddChild(reinterpret_cast<xmlNodePtr>(monDocument), maRacine);
    }
    ~CopieTemporaire()
    {
        if (monDocument != nullptr) xmlFreeDoc(monDocument);
    }
    CopieTemporaire(const CopieTemporaire&) = delete;
    CopieTemporaire& operator=(const CopieTemporaire&) = delete;

    xmlDocPtr Document() const { return monDocument; }
    xmlNodePtr Racine() const { return maRacine; }

private:
    xmlDocPtr monDocument = nullptr;
    xmlNodePtr maRacine = nullptr;
};

}  // namespace

FichierXML::FichierXML() = default;

FichierXML::FichierXML(const UniChaine& chemin, bool lecture)
{
    Ouvre(chemin, lecture);
}

FichierXML::~FichierXML()
{
    Ferme();
}

int FichierXML::Ouvre(const UniChaine& chemin, bool lecture)
{
    // An object can be reopened: whatever it held is ended and released first.
    Ferme();
    InstalleChargeur();
    monChemin = chemin;
    monModeLecture = lecture ? 1 : 0;
    std::string cheminUTF8 = UTF8(chemin);
    // The "e" sets close-on-exec, so a command started meanwhile does not inherit the descriptor.
    monFichierC = std::fopen(cheminUTF8.c_str(), lecture ? "rbe" : "wbe");
    if (monFichierC == nullptr) return -1;

    if (lecture) {
        LectureEnCours garde;
        // The content comes from the descriptor; the path serves as the base address against which
        // a relative DTD name is resolved.
        monLecteur = xmlReaderForFd(fileno(monFichierC), cheminUTF8.c_str(), nullptr,
                                    XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_NONET);
        return monLecteur != nullptr ? 1 : -1;
    }

    // No encoder is given because the texts already reach the writer in UTF-8.
    xmlOutputBufferPtr sortie = xmlOutputBufferCreateFd(fileno(monFichierC), nullptr);
    if (sortie == nullptr) return -1;
    monEcrivain = xmlNewTextWriter(sortie);  // owns the output buffer from now on
    if (monEcrivain == nullptr) {
        // Without a writer nobody has taken over the buffer, so it is released here.
        xmlOutputBufferClose(sortie);
        return -1;
    }
    xmlTextWriterSetIndent(monEcrivain, 1);
    return xmlTextWriterStartDocument(monEcrivain, nullptr, "UTF-8", nullptr);
}

void FichierXML::Ferme()
{
    // The C file is the sign of an open object. It is closed last, because releasing the writer
    // still sends output to its descriptor.
    if (monFichierC == nullptr) return;
    if (monLecteur != nullptr) {
        xmlFreeTextReader(monLecteur);
        monLecteur = nullptr;
    }
    if (monEcrivain != nullptr) {
        xmlTextWriterEndDocument(monEcrivain);
        xmlFreeTextWriter(monEcrivain);  // writes the output out
        monEcrivain = nullptr;
    }
    std::fclose(monFichierC);
    monFichierC = nullptr;
}

// ---- Reading

int FichierXML::Lis()
{
    if (monLecteur == nullptr) return -1;
    LectureEnCours garde;
    // Advancing may meet the document type and load its DTD, hence the guard.
    return xmlTextReaderRead(monLecteur);
}

int FichierXML::DonneTypeNoeud()
{
    return monLecteur != nullptr ? xmlTextReaderNodeType(monLecteur) : -1;
}

bool FichierXML::EstElementVide()
{
    // The library answers -1 on error, which must not count as true.
    return monLecteur != nullptr && xmlTextReaderIsEmptyElement(monLecteur) == 1;
}

UniChaine FichierXML::DonneNom()
{
    return monLecteur != nullptr ? DepuisXML(xmlTextReaderConstName(monLecteur)) : UniChaine();
}

UniChaine FichierXML::DonneValeur()
{
    return monLecteur != nullptr ? DepuisXML(xmlTextReaderConstValue(monLecteur)) : UniChaine();
}

UniChaine FichierXML::DonneAttribut(const UniChaine& nom)
{
    if (monLecteur == nullptr) return UniChaine();
    std::string n = UTF8(nom);
    // Unlike the name and value calls, whose strings stay with the reader, this one allocates its
    // result, so the copy must be followed by a free.
    return DepuisXMLLibere(xmlTextReaderGetAttribute(monLecteur, X(n)));
}

int FichierXML::DonneNoLigne()
{
    // Through the reader's line-number function found by name at start-up:
    // 0 when the XML library in use has none.
    return DonneNumeroLigneXML(monLecteur);
}

UniChaine FichierXML::DonneXMLNoeud()
{
    if (monLecteur == nullptr) return UniChaine();
    LectureEnCours garde;
    // Expanding reads ahead to the end of the element, so it can parse new input, but the current
    // node stays the same for the next Lis.
    CopieTemporaire copie(xmlTextReaderExpand(monLecteur));
    if (copie.Racine() == nullptr) return UniChaine();
    return UniChaine(Serialise(copie.Document(), copie.Racine()), UniChaine::kCodageUTF8);
}

UniChaine FichierXML::DonneXMLContenu()
{
    if (monLecteur == nullptr) return UniChaine();
    LectureEnCours garde;
    xmlNodePtr noeud = xmlTextReaderExpand(monLecteur);
    if (noeud == nullptr) return UniChaine();
    std::string contenu;
    // These nodes belong to the reader: they are not freed here, and must not be kept beyond the
    // next Lis.
    for (xmlNodePtr enfant = noeud->children; enfant != nullptr; enfant = enfant->next) {
        contenu += Serialise(noeud->doc, enfant);
    }
    return UniChaine(contenu, UniChaine::kCodageUTF8);
}

ListeT<UniChaine> FichierXML::EvalueXPath(const UniChaine& expression)
{
    ListeT<UniChaine> resultats(16);
    if (monLecteur == nullptr) return resultats;
    LectureEnCours garde;
    CopieTemporaire copie(xmlTextReaderExpand(monLecteur));
    if (copie.Racine() == nullptr) return resultats;
    xmlXPathContextPtr contexte = xmlXPathNewContext(copie.Document());
    if (contexte == nullptr) return resultats;
    // Relative expressions start from the document, above the copied node. With a current element
    // a, "a/b" selects its b children, whereas "b" selects nothing.
    contexte->node = reinterpret_cast<xmlNodePtr>(copie.Document());
    std::string e = UTF8(expression);
    xmlXPathObjectPtr resultat = xmlXPathEvalExpression(X(e), contexte);
    // An invalid expression gives null, and one that yields a number, string or boolean has
    // another type; both leave the list empty.
    if (resultat != nullptr && resultat->type == XPATH_NODESET && resultat->nodesetval != nullptr) {
        for (int i = 0; i < resultat->nodesetval->nodeNr; ++i) {
            resultats.AjouteFin(
                UniChaine(Serialise(copie.Document(), resultat->nodesetval->nodeTab[i]), UniChaine::kCodageUTF8));
        }
    }
    if (resultat != nullptr) xmlXPathFreeObject(resultat);
    xmlXPathFreeContext(contexte);
    return resultats;
}

UniChaine FichierXML::DonnePremierResultatXPath(const UniChaine& expression)
{
    // The whole expression is evaluated and every result serialised, even though one is kept.
    ListeT<UniChaine> resultats = EvalueXPath(expression);
    return resultats.DonneTaille() > 0 ? resultats[0] : UniChaine();
}

UniChaine FichierXML::DonneTexte()
{
    if (monLecteur == nullptr) return UniChaine();
    // The name is copied before the loop, since each Lis changes the string that the reader
    // exposes.
    std::string nom = UTF8(DonneNom());
    std::string texte;
    // This moves the reader. For an element a holding x, then an element b holding y, then z, the
    // end of b does not match "a", so the result is "xyz" and the current node becomes the end tag
    // of a.
    while (Lis() == 1) {
        int type = xmlTextReaderNodeType(monLecteur);
        if (type == XML_READER_TYPE_TEXT) {
            const xmlChar* valeur = xmlTextReaderConstValue(monLecteur);
            if (valeur != nullptr) texte += reinterpret_cast<const char*>(valeur);
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            const xmlChar* n = xmlTextReaderConstName(monLecteur);
            if (n != nullptr && nom == reinterpret_cast<const char*>(n)) break;
        }
    }
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

// ---- Writing

int FichierXML::CommenceElement(const UniChaine& nom)
{
    if (monEcrivain == nullptr) return -1;
    std::string n = UTF8(nom);
    return xmlTextWriterStartElement(monEcrivain, X(n));
}

// Closes the innermost element still open; Ferme closes those that remain.
int FichierXML::TermineElement()
{
    return monEcrivain != nullptr ? xmlTextWriterEndElement(monEcrivain) : -1;
}

int FichierXML::EcrisElement(const UniChaine& nom, const UniChaine& contenu)
{
    if (monEcrivain == nullptr) return -1;
    std::string n = UTF8(nom);
    std::string c = UTF8(contenu);
    return xmlTextWriterWriteElement(monEcrivain, X(n), X(c));
}

// Must follow CommenceElement before any content is written, while the start tag is still open.
int FichierXML::EcrisAttribut(const UniChaine& nom, const UniChaine& valeur)
{
    if (monEcrivain == nullptr) return -1;
    std::string n = UTF8(nom);
    std::string v = UTF8(valeur);
    return xmlTextWriterWriteAttribute(monEcrivain, X(n), X(v));
}

// Special characters are escaped in element content, but text written inside a comment or an
// instruction goes out as it is.
int FichierXML::EcrisTexte(const UniChaine& texte)
{
    if (monEcrivain == nullptr) return -1;
    std::string t = UTF8(texte);
    return xmlTextWriterWriteString(monEcrivain, X(t));
}

int FichierXML::CommenceCommentaire()
{
    return monEcrivain != nullptr ? xmlTextWriterStartComment(monEcrivain) : -1;
}

int FichierXML::TermineCommentaire()
{
    return monEcrivain != nullptr ? xmlTextWriterEndComment(monEcrivain) : -1;
}

// EcrisTexte then supplies the body, until TermineInstruction. libxml2 refuses the target "xml",
// which is reserved for the declaration.
int FichierXML::CommenceInstruction(const UniChaine& cible)
{
    if (monEcrivain == nullptr) return -1;
    std::string c = UTF8(cible);
    return xmlTextWriterStartPI(monEcrivain, X(c));
}

int FichierXML::TermineInstruction()
{
    return monEcrivain != nullptr ? xmlTextWriterEndPI(monEcrivain) : -1;
}

}  // namespace bdx
