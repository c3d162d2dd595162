/*
 * Turns one dictionary record or one query into articles, either rendered as text or handed over
 * as a generator. Most paths share one shape: take the record's reading, convert the engine data
 * into a generator, then render it at the palette position or release it to the caller. Null
 * generators become empty text and a count of 0. Multi-word queries go through a cache before any
 * analysis, and the counting and creating calls share that route. The link readers work the other
 * way, from a link back to a word and a number.
 */
#include "dictionaries/articles/ServicesArticlesInterface.h"

#include <set>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/CacheMultiMots.h"
#include "dictionaries/articles/LectureAnnexesMot.h"
#include "dictionaries/articles/SourcesMultiMotsMoteur.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "dictionaries/articles/XMLConvertisseurEntete.h"
#include "dictionaries/articles/XMLConvertisseurMultiMots.h"
#include "dictionaries/articles/XMLConvertisseurSynonymes.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurEntete.h"
#include "dictionaries/articles/XMLGenerateurHistorique.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

// The floating palette's position: the one the controllers show.
constexpr int kPositionPalette = 4;

// Text given by the caller wins; the record's own form, stored as MacRoman bytes, only stands in
// when that text is empty. Callers that pass an empty UniChaine therefore ask for the record's
// form.
UniChaine TexteDuResultat(const InterfaceAnalexAbs::MotResultat& resultat, const UniChaine& texte)
{
    if (!texte.EstVide()) return texte;
    return UniChaine(resultat.mot, UniChaine::kCodageMacRoman);
}

}  // namespace

// Only a leading scheme is removed, so "texodico:syn_ch_x" gives "syn_ch_x" and a link without the
// scheme comes back unchanged. Both link decoders call this first, which lets them accept either
// spelling.
UniChaine ServicesArticlesInterface::SansSchema(const UniChaine& lien)
{
    static const UniChaine schema(UniChaine::kCodageUTF8, "texodico:");
    if (lien.CommencePar(schema)) return lien.SousChaine(schema.Longueur());
    return lien;
}

UniChaine ServicesArticlesInterface::EcrisDefinitions(InterfaceAnalex& interface, MotResultat& resultat,
                                                      const UniChaine& texte, bool complet, int* nb)
{
    // The converter is asked for the complete work with its annexes read at once, whatever the
    // value of complet; that argument only decides below whether the locutions are rendered and
    // counted.
    XMLConvertisseurDefinitions convertisseur(interface.DonneTasDefinitions(), true, false);
    auto generateur = convertisseur.ConvertisDefinitions(
        resultat.leMot, TexteDuResultat(resultat, texte), &interface, &InterfaceAnalex::DonneDicoDiacro(),
        &InterfaceAnalex::DonneDicoHistorique(), InterfaceAnalex::DonneDonneesPanorel());
    // No generator means there is nothing to show. The count is still written, so a caller never
    // reads a stale number from an earlier article.
    if (!generateur) {
        if (nb != nullptr) *nb = 0;
        return {};
    }
    UniChaine article = generateur->GenereDefinitions(kPositionPalette);
    int compte = generateur->monNbDefinitions;
    // Text and count must grow together: with 5 definitions and 3 locutions the count is 8 for the
    // whole work and 5 otherwise.
    if (complet) {
        article += generateur->GenereLocutions(kPositionPalette);
        compte += generateur->monNbLocutions;
    }
    if (nb != nullptr) *nb = compte;
    return article;
}

// Gives an empty text when no generator can be made from the record.
UniChaine ServicesArticlesInterface::EcrisEntete(MotResultat& resultat, const UniChaine& texte)
{
    auto generateur = XMLConvertisseurEntete().CreeGenerateur(&resultat, TexteDuResultat(resultat, texte));
    return generateur ? generateur->GenereEntete(kPositionPalette) : UniChaine();
}

namespace {

// The synonym (synonymes) or antonym tree of the record's reading, in the
// definitions reader's pool; null without a reading or a tree.
ArbreSyn* DonneArbreSyn(InterfaceAnalex& interface, Mot* mot, bool synonymes)
{
    // Starts as null so that a decoding that finds no tree, or a missing analyser or definitions
    // table, gives the same answer to the caller.
    ArbreSyn* arbre = nullptr;
    Analex* analex = interface.DonneAnalex();
    if (mot == nullptr || analex == nullptr || analex->DonneHacheDef() == nullptr) return nullptr;
    int longueur = 0;
    // Only the address of the wanted tree is passed, and the other output is null. Asking for
    // antonyms thus fills arbre through the last argument, and for synonyms through the one before
    // it.
    analex->DonneHacheDef()->DecodeDefinitions(mot->DonneNoLexie(), mot->DonneLexieLecture(), mot->DonneCategorie(),
                                               mot, longueur, nullptr, nullptr, synonymes ? &arbre : nullptr,
                                               synonymes ? nullptr : &arbre);
    return arbre;
}

// Shared by the rendered synonyms article and the generator factory. A null tree does not stop the
// conversion: it still runs with the typed text, category 0 and a null reading, and the converter
// decides what to return.
std::unique_ptr<XMLGenerateurSynonymes> ConvertisSyn(InterfaceAnalex& interface,
                                                     InterfaceAnalexAbs::MotResultat& resultat, const UniChaine& texte,
                                                     bool synonymes)
{
    Mot* mot = resultat.leMot;
    ArbreSyn* arbre = DonneArbreSyn(interface, mot, synonymes);
    const UniChaine saisi = TexteDuResultat(resultat, texte);
    // Must stay a named variable: forme may point into its bytes, and they have to live until
    // ConvertisSynonymes returns. A temporary here would leave that pointer dangling.
    const std::string octets = saisi.PreteCString(UniChaine::kCodageMacRoman);
    // The canonical form is used only when it is filled in and a reading exists; in every other
    // case the typed text, or the record's form in its place, becomes the headword.
    const char* forme = resultat.fCanon[0] != '\0' && mot != nullptr ? resultat.fCanon : octets.c_str();
    XMLConvertisseurSynonymes convertisseur;
    return convertisseur.ConvertisSynonymes(arbre, synonymes, forme,
                                            static_cast<uint16_t>(mot != nullptr ? mot->DonneCategorie() : 0), mot);
}

}  // namespace

UniChaine ServicesArticlesInterface::EcrisSynonymes(InterfaceAnalex& interface, MotResultat& resultat,
                                                    const UniChaine& texte, int* nb)
{
    auto generateur = ConvertisSyn(interface, resultat, texte, true);
    if (!generateur) {
        if (nb != nullptr) *nb = 0;
        return {};
    }
    // Clears bits 1 and 2 of the displayed relations and leaves the others as they were, so a mask
    // of 7 becomes 1. This has to come before GenereArticle to affect the rendering.
    // CreeGenerateurSynonymes skips this step and keeps the converter's mask.
    generateur->mesRelationsAffichees &= static_cast<uint8_t>(~0x06u);
    UniChaine article = generateur->GenereArticle(kPositionPalette);
    if (nb != nullptr) *nb = generateur->DonneNbMots();
    return article;
}

// The caller owns the generator returned, or receives null when the conversion gives none.
// Readings are decoded into tas when one is supplied, else into the interface's definitions pool.
// With annexesDifferees set, CompleteGenerateurDefinitions is the second step that brings in the
// annexes.
XMLGenerateurDefinitions* ServicesArticlesInterface::CreeGenerateurDefinitions(InterfaceAnalex& interface,
                                                                               MotResultat& resultat, bool complet,
                                                                               bool annexesDifferees, Tas* tas)
{
    XMLConvertisseurDefinitions convertisseur(tas != nullptr ? tas : interface.DonneTasDefinitions(), complet,
                                              annexesDifferees);
    return convertisseur
        .ConvertisDefinitions(resultat.leMot, TexteDuResultat(resultat, UniChaine()), &interface,
                              &InterfaceAnalex::DonneDicoDiacro(), &InterfaceAnalex::DonneDicoHistorique(),
                              InterfaceAnalex::DonneDonneesPanorel())
        .release();
}

// Second half of a deferred creation: the generator is completed in place and stays the caller's.
// Pass the same record as at creation, since the annexes are read from its reading and its form.
void ServicesArticlesInterface::CompleteGenerateurDefinitions(InterfaceAnalex& interface, MotResultat& resultat,
                                                              bool complet, XMLGenerateurDefinitions* generateur)
{
    // Does nothing for a null generator, for one that is not waiting for annexes, or for a record
    // without a reading, so callers need not test these cases first.
    if (generateur == nullptr || !generateur->mesAnnexesEnAttente || resultat.leMot == nullptr) return;
    XMLConvertisseurDefinitions convertisseur(interface.DonneTasDefinitions(), complet, false);
    convertisseur.ConvertisAnnexes(resultat.leMot, TexteDuResultat(resultat, UniChaine()), &interface,
                                   &InterfaceAnalex::DonneDicoDiacro(), &InterfaceAnalex::DonneDicoHistorique(),
                                   generateur);
}

// Passes an empty text, so the headword can only come from the record itself. The caller owns the
// result.
XMLGenerateurSynonymes* ServicesArticlesInterface::CreeGenerateurSynonymes(InterfaceAnalex& interface,
                                                                           MotResultat& resultat, bool synonymes)
{
    return ConvertisSyn(interface, resultat, UniChaine(), synonymes).release();
}

// Never returns null: a record without a usable reading still gives a generator with a title and
// empty lists. Callers rely on this and use the result without a test. The two data sources are
// parameters, so the same assembly can run over other data than the process's own.
std::unique_ptr<XMLGenerateurHistorique> ServicesArticlesInterface::DonneArticleHistorique(InterfaceAnalex& interface,
                                                                                           MotResultat& resultat,
                                                                                           const UniChaine& texte,
                                                                                           DicoDiacro& etymologie,
                                                                                           DicoHistorique& histoire)
{
    // Must run before leMot is read, because validation takes the record by reference and may
    // change what it holds.
    interface.ValideMotResultat(resultat);
    Mot* mot = resultat.leMot;
    std::vector<diacro::Etymologie> etymologies;
    std::vector<UniChaine> paragraphes;
    DicoHistorique::Historique historique;
    UniChaine titre;
    UniChaine categorie;
    UniChaine abregee;
    // Both a reading and a positive lexeme number are needed; a record with a reading but number 0
    // takes the title-only branch.
    if (mot != nullptr && resultat.noMot > 0) {
        bdx::ListeT<diacro::Etymologie> lues;
        if (etymologie.DonneEtymologies(interface.DonneAnalex(), resultat.noMot, lues))
            for (unsigned long i = 0; i < lues.DonneTaille(); ++i) etymologies.push_back(lues[i]);
        diacro::RemarqueEtymologique remarque;
        if (etymologie.DonneRemarque(resultat.noMot, remarque))
            for (unsigned long i = 0; i < remarque.textes.DonneTaille(); ++i) paragraphes.push_back(remarque.textes[i]);
        // The tests run left to right, so the history is not looked up at all without an
        // etymology, and the rectified spelling is added only to a history that was really found.
        // Otherwise historique stays empty.
        if (!etymologies.empty() && histoire.DonneHistorique(interface.DonneNoHistorique(resultat), &historique))
            histoire.AjouteRectification(*mot, historique);
        titre = UniChaine(resultat.fCanon, UniChaine::kCodageMacRoman);
        titre.Remplace(u'\'', u'\u2019');
        categorie = UniChaine(resultat.categorieMot, UniChaine::kCodageMacRoman);
        abregee = UniChaine(resultat.categorieMotPourTri, UniChaine::kCodageMacRoman);
    } else {
        const std::string affiche = std::string(resultat.prefixe) + resultat.mot + resultat.suffixe;
        // The test is on the bare form, not on affiche: a record with a prefix or suffix but an
        // empty form still takes the caller's text as title.
        titre = resultat.mot[0] != '\0' ? UniChaine(affiche.c_str(), UniChaine::kCodageMacRoman) : texte;
    }
    return std::make_unique<XMLGenerateurHistorique>(titre, categorie, abregee, historique, etymologies, paragraphes);
}

UniChaine ServicesArticlesInterface::EcrisHistorique(InterfaceAnalex& interface, MotResultat& resultat,
                                                     const UniChaine& texte, int* nb)
{
    auto generateur = DonneArticleHistorique(interface, resultat, texte, InterfaceAnalex::DonneDicoDiacro(),
                                             InterfaceAnalex::DonneDicoHistorique());
    // No null test is needed, as DonneArticleHistorique gives a generator in all cases. An empty
    // record therefore shows its title, unlike in CreeGenerateurHistorique, which refuses it.
    UniChaine article = generateur->GenereArticle();
    if (nb != nullptr) *nb = generateur->monNbElements;
    return article;
}

XMLGenerateurHistorique* ServicesArticlesInterface::CreeGenerateurHistorique(InterfaceAnalex& interface,
                                                                             MotResultat& resultat)
{
    if (!resultat.EstRempli()) return nullptr;
    return DonneArticleHistorique(interface, resultat, UniChaine(), InterfaceAnalex::DonneDicoDiacro(),
                                  InterfaceAnalex::DonneDicoHistorique())
        .release();
}

// Outputs are written only on success: on false, numero and mot keep what the caller had in them.
// The number may be left out by passing null.
bool ServicesArticlesInterface::DecodeLienHomographe(const UniChaine& lien, int* numero, UniChaine& mot)
{
    const UniChaine l = SansSchema(lien);
    if (XMLGenerateurOuvrage::DonneTypeLien(l) != XMLGenerateurOuvrage::kLienHomographe) return false;
    UniChaine texte = XMLGenerateurOuvrage::DonneMotHomographe(l);
    if (texte.EstVide()) return false;
    if (numero != nullptr) *numero = XMLGenerateurOuvrage::DonneNoMotHomographe(l);
    mot = texte;
    return true;
}

bool ServicesArticlesInterface::DecodeLienSynonyme(const UniChaine& lien, int* numero, UniChaine& mot)
{
    const UniChaine l = SansSchema(lien);
    // The kind returned selects the reader: 0 is no synonym link, ')' carries a number before the
    // word, and the other kinds carry a word alone and leave sens at 0.
    const char sorte = XMLGenerateurSynonymes::DonneTypeIdSynonyme(l);
    if (sorte == 0) return false;
    int sens = 0;
    UniChaine texte;
    if (sorte == ')')
        XMLGenerateurSynonymes::ExtraisSensEtMotIdSynonyme(l, sens, texte);
    else
        XMLGenerateurSynonymes::ExtraisMotIdSynonyme(l, texte);
    // The word is read into a local and tested before either output is touched, so a link with an
    // empty word leaves both as they were.
    if (texte.EstVide()) return false;
    if (numero != nullptr) *numero = sens;
    mot = texte;
    return true;
}

std::unique_ptr<XMLGenerateurMultiMots> ServicesArticlesInterface::DonneMultiMots(InterfaceAnalex& interface,
                                                                                  const UniChaine& texte,
                                                                                  std::uint8_t option,
                                                                                  IndexAnalogies* analogies)
{
    std::unique_ptr<XMLGenerateurMultiMots> generateur;
    // A hit skips the whole analysis. The full option value is passed here, not just bit 0, while
    // the search below reads only that bit: options 1 and 3 both mean a pasted query but are
    // looked up separately.
    if (CacheMultiMots::Cherche(texte, option, generateur)) return generateur;
    std::unique_ptr<InterfaceAnalex::MotResultat> premier(interface.DonnePremierMotResultat(texte));
    const bool vedette = premier != nullptr && premier->leMot != nullptr;
    // Holds the readings for this call only. It is declared before the sources and the converter,
    // which both keep its address, so that C++ destroys it after them. Nothing returned may point
    // into it.
    Tas tas(512, 512);
    std::vector<Mot*> lectures;
    // Without an analyser or with an empty query, lectures stays empty and the conversion still
    // runs. The size passed is that of the MacRoman bytes, not the length of the UniChaine.
    if (Analex* analex = interface.DonneAnalex(); analex != nullptr && !texte.EstVide()) {
        const std::string octets = texte.PreteCString(UniChaine::kCodageMacRoman);
        lectures = XMLConvertisseurMultiMots::DonneLectures(
            analex->AnalyseMots(octets.c_str(), static_cast<int>(octets.size()), false, false, 6, &tas));
    }
    auto sources = analogies != nullptr
                       ? std::make_unique<SourcesMultiMotsMoteur>(&tas, combi2::DonneDonneesCombi(), analogies)
                       : std::make_unique<SourcesMultiMotsMoteur>(&tas);
    XMLConvertisseurMultiMots convertisseur(&tas, std::move(sources));
    generateur = convertisseur.Convertis(texte, lectures, vedette, (option & 1) != 0);
    // A null result is not stored, so such a query is searched again at the next call.
    if (generateur) CacheMultiMots::Ajoute(texte, option, *generateur);
    return generateur;
}

int ServicesArticlesInterface::CompteExpressionsMultiMots(InterfaceAnalex& interface, const UniChaine& texte,
                                                          std::uint8_t option)
{
    const std::unique_ptr<XMLGenerateurMultiMots> generateur = DonneMultiMots(interface, texte, option);
    if (!generateur) return 0;
    // Results of cardinality 0 only name a word and are not expressions: cardinalities 3, 2 and 0
    // count as 2.
    int n = 0;
    for (const multimots::ResultatMultiMots& r : generateur->mesResultats)
        if (r.maCardinalite > 0) ++n;
    return n;
}

XMLGenerateurMultiMots* ServicesArticlesInterface::CreeGenerateurMultiMots(InterfaceAnalex& interface,
                                                                           const UniChaine& texte, std::uint8_t option)
{
    return DonneMultiMots(interface, texte, option).release();
}

// Appends to sortie without emptying it; DonneArticlesGuides does that beforehand. The number
// returned is the number of distinct codes left after filtering.
int ServicesArticlesInterface::EcrisArticlesGuides(LectureAnnexes& lecture, bool a, bool b, UniChaine& sortie)
{
    // The set removes duplicates and fixes the order of the articles, whatever order the rules are
    // read in.
    std::set<int> codes;
    for (int code : lecture.DonneReglesGuides(a ? 1 : 0, b)) codes.insert(code);
    // These codes survive only when a is set and b is clear. Rules 458, 12 and 12 then give the
    // articles 12 and 458 and return 2; with a clear, only 12 is left and 1 is returned. Erasing
    // an absent code has no effect.
    if (b || !a)
        for (int code : {414, 457, 458, 459, 461, 462, 463}) codes.erase(code);
    for (int code : codes) sortie += XMLGenerateurOuvrage::DonneArticleGuide(code, UniChaine());
    return static_cast<int>(codes.size());
}

void ServicesArticlesInterface::DonneArticlesGuides(MotResultat& resultat, UniChaine& sortie, int* nb, bool a, bool b,
                                                    bool avecLiens)
{
    // Both outputs are reset before any test, so each early return leaves an empty text and a
    // count of 0 instead of the values of an earlier call.
    sortie = UniChaine();
    if (nb != nullptr) *nb = 0;
    Mot* mot = resultat.leMot;
    if (mot == nullptr || !mot->EstFormeVerbale() || !avecLiens) return;
    LectureAnnexesMot lecture(mot);
    const int n = EcrisArticlesGuides(lecture, a, b, sortie);
    if (nb != nullptr) *nb = n;
}

UniChaine ServicesArticlesInterface::ArticlesGuides(MotResultat& resultat, bool a, bool b)
{
    UniChaine sortie;
    DonneArticlesGuides(resultat, sortie, nullptr, a, b, true);
    return sortie;
}

ServicesArticlesInterface* DonneServicesArticlesInterface()
{
    // Built at the first call and shared by all callers, who must not delete it.
    static ServicesArticlesInterface services;
    return &services;
}
