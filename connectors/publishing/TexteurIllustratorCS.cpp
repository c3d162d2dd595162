/*
 * Maps positions in one flat text to the stories of a document and edits them through the host's
 * selection. SynchronisePositions rebuilds mesArticles from the host; a story's start is not
 * stored but is the sum of the lengths before it, so the other methods walk that vector to find
 * their story. TexteurExiste must succeed first, since synchronising does nothing while the
 * document is unknown. Suspends marks the positions stale, and the next synchronisation reads them
 * again. CorrigeDansTexteur adjusts one length itself, so later positions stay right without a new
 * reading.
 */
#include "connectors/publishing/TexteurIllustratorCS.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "connectors/core/UtilAE.h"

TexteurIllustratorCS::TexteurIllustratorCS(const plat::ProcessSerialNumber& psn) : AgentMiseEnPage(kCodeTexteur)
{
    monPSN = psn;
    monApplication.Initialise(psn);
    // The reference, and those made from it, point into this agent's own monApplication, so they
    // are valid only while the agent lives. The empty specifier stands for the application.
    monObjetApplication = ObjetIllustrator(&monApplication.monAdresse.mDesc, AEDesc());
}

TexteurIllustratorCS::~TexteurIllustratorCS() = default;

bool TexteurIllustratorCS::TexteurExiste()
{
    if (jeConnaisLeDocument) return true;
    const ObjetIllustrator premier = monObjetApplication.Document(1);
    const std::string nom = premier.Nom();
    // Nom also answers an empty text on an error, so an unreadable name is treated like no open
    // document.
    if (nom.empty()) return false;
    MetsNomDocument(UniChaine(nom.c_str(), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8));
    // Kept in Mac Roman, as Nom returns it, because RetrouveDocument compares the two byte for
    // byte; the base class receives the UTF-8 form.
    monDocument.monNom = nom;
    monDocument.monObjet = premier;
    jeConnaisLeDocument = true;
    return true;
}

bool TexteurIllustratorCS::RetrouveDocument()
{
    bool trouve = false;
    const long n = monObjetApplication.Compte("docu");
    for (long i = 1; i <= n; ++i) {
        // The specifier names a document by its index, which may mean another document once the
        // host reorders them; hence the search by name before positions are read.
        const ObjetIllustrator d = monObjetApplication.Document(i);
        if (d.Nom() == monDocument.monNom) {
            monDocument.monObjet = d;
            trouve = true;
        }
    }
    return trouve;
}

bool TexteurIllustratorCS::DocEstMort()
{
    try {
        // Besides answering, this refreshes monDocument.monObjet when the document is found. An
        // error while asking counts as a closed document.
        return !RetrouveDocument();
    } catch (...) {
        return true;
    }
}

std::uint8_t TexteurIllustratorCS::LisSelection()
{
    // 0 matches no story, so a value left from an earlier reading cannot be taken for the selected
    // one.
    monArticleCourant = 0;
    LecteurSelectionIllustrator::QuestionsHote hote(monApplication.monAdresse.mDesc);
    const LecteurSelectionIllustrator::Selection s =
        LecteurSelectionIllustrator::Lis(monDocument.monObjet.Selection().Spec(), hote);
    if (s.sorte == kPlageTexte) {
        monDebutDansArticle = s.debut;
        maFinDansArticle = s.fin;
        monArticleCourant = static_cast<int>(std::clamp<long>(s.article, 0, std::numeric_limits<int>::max()));
    }
    // Frames are added to those already there; SynchronisePositions empties the vector before
    // calling.
    mesCadresSelectionnes.insert(mesCadresSelectionnes.end(), s.cadres.begin(), s.cadres.end());
    return s.sorte;
}

void TexteurIllustratorCS::SynchronisePositions()
{
    if (!jeConnaisLeDocument || !jeDoisSynchroniser) return;
    mesArticles.clear();
    mesCadresSelectionnes.clear();
    RetrouveDocument();
    monDebutSelection = maFinSelection = -1;
    maFinDocument = 0;
    // Must come before the loop, which compares each story and frame with what this reading found.
    maSorteSelection = LisSelection();
    const long articles = monDocument.monObjet.Compte("cSTO");
    std::int32_t t = 0;
    for (long i = 1; i <= articles; ++i) {
        const ObjetIllustrator article = monDocument.monObjet.Article(i);
        const std::int32_t n = static_cast<std::int32_t>(article.Compte("cha "));
        // At this point monArticleCourant holds the index the host gave for the selected story;
        // the end of the method replaces it with a place in mesArticles.
        if (maSorteSelection == kPlageTexte && article.Index() == monArticleCourant) {
            // Within the story, whatever the host said.
            const std::int32_t longueur = std::max(n, 0);
            const std::int32_t debut = std::min(monDebutDansArticle, longueur);
            monDebutSelection = t + debut;
            // With a story of 10 characters starting at 100 and a host range of 4 to 20, the
            // selection becomes 104 to 110.
            maFinSelection = t + std::clamp(maFinDansArticle, debut, longueur);
        } else if (maSorteSelection == kCadres) {
            const long cadres = article.Compte("cTXa");
            std::int32_t s = 0;
            for (long j = 1; j <= cadres; ++j) {
                const ObjetIllustrator cadre = article.Cadre(j);
                // s adds up the frames of this story so far. With the story at 100 and frames of
                // 30, 20 and 40 characters, selecting the second gives 100 to 150.
                s += static_cast<std::int32_t>(cadre.TexteDe().Compte("cha "));
                const long index = cadre.Index();
                const bool choisi =
                    std::any_of(mesCadresSelectionnes.begin(), mesCadresSelectionnes.end(),
                                [index](const ElementCadreIllustrator& c) { return c.monIndexCadre == index; });
                if (choisi) {
                    // Set only once, so with frames chosen in several stories the range runs from
                    // the start of the first such story to the last chosen frame.
                    if (monDebutSelection == -1) monDebutSelection = t;
                    maFinSelection = t + s;
                }
            }
        }
        mesArticles.push_back({static_cast<int>(i), n});
        t += n;
    }
    if (maFinSelection == -1) maFinSelection = t;
    // A start still at -1 means the selection was found in none of the stories; the whole document
    // is taken instead.
    if (maSorteSelection == kRien || monDebutSelection == -1) {
        monDebutSelection = 0;
        maFinSelection = t;
    }
    maFinDocument = t;
    // Cleared only after a full reading: if an exception cuts the method short, the next call
    // starts again.
    jeDoisSynchroniser = false;
    // The story holding the selection start (a boundary belongs to the
    // next story).
    std::int32_t c = 0;
    monArticleCourant = 0;
    for (const ElementIllustrator& e : mesArticles) {
        // With lengths 10 and 5 and a start of 10, the first story brings c to 10, which is not
        // past the start, so story 2 is counted and becomes the current one.
        if (c > monDebutSelection) break;
        ++monArticleCourant;
        c += e.maLongueur;
    }
}

bool TexteurIllustratorCS::InitPourCorrecteur()
{
    monPourCorrecteur = true;
    try {
        SynchronisePositions();
    } catch (...) {
    }
    // Tells whether the document is known, not whether the reading worked: an error above leaves
    // the answer unchanged.
    return jeConnaisLeDocument;
}

void TexteurIllustratorCS::InitPourOutils()
{
    monPourCorrecteur = false;
    // Unlike the three neighbouring entry points, this one lets a host error reach the caller.
    SynchronisePositions();
}

void TexteurIllustratorCS::ReprendsPourCorrecteur()
{
    try {
        // Reads the host again only if Suspends was called, or a reading failed, since the last
        // complete one.
        SynchronisePositions();
    } catch (...) {
    }
}

void TexteurIllustratorCS::ReprendsPourOutils()
{
    try {
        SynchronisePositions();
    } catch (...) {
    }
}

void TexteurIllustratorCS::Suspends()
{
    jeDoisSynchroniser = true;
    AgentTexteur::Suspends();
}

ObjetIllustrator TexteurIllustratorCS::ArticleCourant() const
{
    return monDocument.monObjet.Article(monArticleCourant);
}

void TexteurIllustratorCS::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte = UniChaine();
    if (fin <= debut) return;
    const std::size_t voulu = static_cast<std::size_t>(fin - debut);
    std::string octets;
    std::int32_t c = 0;
    for (const ElementIllustrator& e : mesArticles) {
        if (c >= fin) break;
        // Takes only stories that reach past debut. For stories of 10 and 5 characters and a range
        // of 8 to 12, the first gives its last two bytes and the second its first two.
        if (c + e.maLongueur > debut && octets.size() < voulu) {
            const ObjetIllustrator article = monDocument.monObjet.Article(e.monIndexArticle);
            const long h = article.Compte("cha ");
            const std::string t = article.TexteDe().Contenu(h);
            const std::size_t de = static_cast<std::size_t>(std::max(0, debut - c));
            // The text is read now and may be shorter than the length noted earlier; starting
            // beyond its end would make substr throw.
            if (de < t.size()) octets += t.substr(de, voulu - octets.size());
        }
        c += e.maLongueur;
    }
    if (octets.size() > voulu) octets.resize(voulu);
    texte = UniChaine(octets.c_str(), UniChaine::kCodageMacRoman);
}

void TexteurIllustratorCS::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte = UniChaine();
    if (!jeConnaisLeDocument) return;
    DonneTexteSelectionnay(debut, fin, texte);
}

std::size_t TexteurIllustratorCS::DonneNombrePieces() const
{
    return mesArticles.size();
}

std::int32_t TexteurIllustratorCS::DonneLongueurPiece(std::size_t i) const
{
    // i is not checked and must be below DonneNombrePieces.
    return mesArticles[i].maLongueur;
}

void TexteurIllustratorCS::DonnePointCaractere(long article, long p, long& x, long& y)
{
    const ObjetIllustrator story = monDocument.monObjet.Article(article);
    const long cadres = story.Compte("cTXa");
    long j = 1, s = 0;
    double fraction = 0;
    if (cadres > 0) {
        long n = 0;
        for (j = 1; j <= cadres; ++j) {
            n = story.Cadre(j).TexteDe().Compte("cha ");
            // Stops at the frame holding p, or at the last one when p lies further, so j always
            // names an existing frame here.
            if (s + n > p || j == cadres) break;
            s += n;
        }
        if (n > 0)
            fraction = static_cast<double>(p - s) / static_cast<double>(n);
        else
            j = 1, fraction = 0;
    }
    const ObjetIllustrator cadre = story.Cadre(j);
    long x0 = 0, y0 = 0;
    cadre.Position(x0, y0);
    const long w = cadre.Largeur(), h = cadre.Hauteur();
    x = x0 + w / 2;
    // Vertical positions grow upwards, so going down the frame subtracts: a top of 700, a height
    // of 200 and a fraction of 0.25 give 650.
    y = static_cast<long>(std::trunc(static_cast<double>(y0) - static_cast<double>(h) * fraction));
}

void TexteurIllustratorCS::MontrePoint(long x, long y)
{
    const long vues = monDocument.monObjet.Compte("caDV");
    for (long i = 1; i <= vues; ++i) {
        const ObjetIllustrator vue = monDocument.monObjet.Vue(i);
        long gauche = 0, haut = 0, droite = 0, bas = 0;
        vue.Bornes(gauche, haut, droite, bas);
        // The top is the larger vertical value. Unreadable bounds are all 0, which holds no point,
        // so such a view is recentred.
        const bool dedans = gauche < x && x < droite && bas < y && y < haut;
        if (!dedans) vue.Centre(x, y);
    }
}

void TexteurIllustratorCS::Selectionne(std::int32_t& debut, std::int32_t& fin, std::int32_t reference)
{
    if (EstEnFinDeBoite(debut, fin, reference)) {
        // Both ends move together, so the length stays the same, and the caller sees the move
        // through the references.
        --debut;
        --fin;
    }
    // The story holding the start: the last one starting at or before it.
    std::int32_t c = 0, debutArticle = 0;
    int k = 0;
    for (const ElementIllustrator& e : mesArticles) {
        if (c > debut) break;
        ++k;
        debutArticle = c;
        c += e.maLongueur;
    }
    // With no stories k stays 0; indexes start at 1, so 1 is the least that can be asked for.
    monArticleCourant = std::max(k, 1);
    // From a flat position to a place in the story, counted from 1: for stories of 10 and 5
    // characters, 12 to 15 becomes characters 3 to 5 of the second. The end is included, hence the
    // - 1 below.
    const long f = debut - debutArticle + 1;
    ArticleCourant().TexteDe().SelectionneCaracteres(f, f + (fin - debut) - 1);
    long x = 0, y = 0;
    DonnePointCaractere(monArticleCourant, f, x, y);
    MontrePoint(x, y);
    monObjetApplication.Redessine();
    // Records what was just selected, so the fields match the host without a new reading.
    maSorteSelection = kPlageTexte;
    monDebutSelection = debut;
    maFinSelection = fin;
}

void TexteurIllustratorCS::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference)
{
    Selectionne(debut, fin, reference);
}

bool TexteurIllustratorCS::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu)
{
    try {
        // Works on copies because Selectionne may move the range. The host's selection is changed
        // even when the answer is false.
        std::int32_t d = debut, f = fin;
        Selectionne(d, f, -1);
        ObjetIllustrator selection = ArticleCourant().Selection();
        // The host may give the selection as a list; its first item is then the run to compare.
        if (selection.EstListe()) selection = selection.Item(1);
        const std::string lu = selection.Contenu(65399);
        const std::string voulu = attendu.PreteCString(UniChaine::kCodageMacRoman);
        const std::size_t n = static_cast<std::size_t>(std::max(0, fin - debut));
        // Both texts must hold at least n bytes, and only those are compared. A range longer than
        // the 65399 bytes read above therefore always answers false.
        return lu.size() >= n && voulu.size() >= n && lu.compare(0, n, voulu, 0, n) == 0;
    } catch (...) {
        return false;
    }
}

bool TexteurIllustratorCS::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t reference,
                                              std::int32_t /*delta*/, const UniChaine& texte, bool /*sansSelection*/)
{
    std::int32_t d = debut, f = fin, r = reference;
    UniChaine t = texte;
    LisTexteIntervalle(d, f, r, t);
    // Taken after LisTexteIntervalle has worked on the copies, since this is the range that gets
    // replaced.
    const std::int32_t longueur = f - d;
    Selectionne(d, f, r);
    const std::string octets = t.PreteCString(UniChaine::kCodageMacRoman);
    // Returns before the length is touched, so a failed replacement leaves the positions as they
    // were.
    if (!ArticleCourant().MetsContenuSelection(octets)) return false;
    if (monArticleCourant >= 1 && monArticleCourant <= static_cast<int>(mesArticles.size()))
        mesArticles[static_cast<std::size_t>(monArticleCourant - 1)].maLongueur +=
            static_cast<std::int32_t>(octets.size()) - longueur;
    return true;
}

void TexteurIllustratorCS::RemplaceMot(const UniChaine& mot)
{
    // Makes no selection of its own: it replaces what is selected at that moment, in the story
    // last made current.
    ArticleCourant().MetsContenuSelection(mot.PreteCString(UniChaine::kCodageMacRoman));
}

void TexteurIllustratorCS::RetourneAuTexteur()
{
    // 'misc' / 'actv' is the standard activate event, which brings the program to the front.
    UtilAE::EnvoieEvenementSimple(monApplication.monAdresse, AEDesc(), plat::CodeQuatreCar("actv"),
                                  plat::CodeQuatreCar("misc"));
}
