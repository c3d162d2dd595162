/*
 * Turns one dictionary entry into two marked-up documents, its definitions and its set phrases, by
 * appending to the shared buffer monTexte. CompteElements must run once the lists are filled and
 * before either document is generated: it sorts the faulty phrases and sets the counts that decide
 * what is written. Debute then resets the buffer, the totals and three running identifiers, which
 * advance as texts are written, so the order of writing fixes which text carries which number. A
 * text is highlighted when its identifier is among mesElementsCibles, or when that set is empty.
 * The Donne... extractors walk the same tree without touching the buffer, and the static functions
 * near the end read the links back.
 */
#include "dictionaries/articles/XMLGenerateurDefinitions.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "dictionaries/articles/XMLGenerateurEtymologie.h"

namespace {

UniChaine A(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// The rest of the link after the first occurrence of `prefixe`; false
// without one.
bool ApresPrefixe(const UniChaine& lien, std::u16string_view prefixe, std::u16string_view& reste)
{
    // The prefix is searched for anywhere, so a scheme in front does no harm: with "illus_", the
    // link "texodico:illus_12" leaves "12". `reste` is a view into the text of `lien`, to be used
    // only while that string lives unchanged, and it is left untouched when the result is false.
    const std::u16string_view v = lien.Vue();
    const std::size_t p = v.find(prefixe);
    if (p == std::u16string_view::npos) return false;
    reste = v.substr(p + prefixe.size());
    return true;
}

// The first ":" of a marked-up text outside its tags and outside every
// element the text opens (a colon in "<sup>:</sup>" belongs to it); -1
// without one.
int PositionDeuxPoints(const UniChaine& texte)
{
    // Number of elements open at position i. In "<b>Capitale</b> : Paris" it rises to 1 at the
    // first tag and falls back to 0 at the second, so the colon at index 16 is the one returned.
    int profondeur = 0;
    for (int i = 0; i < texte.Longueur(); ++i) {
        const UniChar c = texte[i];
        if (c == u'<') {
            int fin = i + 1;
            while (fin < texte.Longueur() && texte[fin] != u'>') ++fin;
            if (fin >= texte.Longueur()) return -1;  // the rest is one tag
            // A closing tag never takes the depth below 0, so a stray one cannot hide the colons
            // after it. A self-closing tag such as "<br/>" leaves the depth as it was.
            if (i + 1 < fin && texte[i + 1] == u'/')
                profondeur = std::max(0, profondeur - 1);
            else if (texte[fin - 1] != u'/')
                ++profondeur;
            // The loop's own increment then steps past the ">", so a colon inside an attribute is
            // never looked at.
            i = fin;
            continue;
        }
        if (c == u':' && profondeur == 0) return i;
    }
    return -1;
}

// Tells whether a level reads as a "label : value" line. Only its first atom is looked at, and a
// true result also guarantees that the atom exists and that PositionDeuxPoints is not negative,
// which EcrisNomPropre and DonneDefinitions rely on when they split the text.
bool PremierAtomeAvecDeuxPoints(const XMLGenerateurDefinitions::Niveau* niveau)
{
    return !niveau->mesAtomes.empty() && PositionDeuxPoints(niveau->mesAtomes.front().texte) >= 0;
}

// Looks for a series in the level and all its descendants. Series fall into two classes only, kind
// 1 and everything else, so asking for 0 also finds a series of kind 2 or 3.
bool ASerie(const XMLGenerateurDefinitions::Niveau* niveau, uint8_t sorte)
{
    for (const auto& serie : niveau->mesSeries)
        if ((sorte == 1) == (serie.sorte == 1)) return true;
    for (const auto* sous : niveau->mesSousNiveaux)
        if (ASerie(sous, sorte)) return true;
    return false;
}

// Order A: the forms' sort keys unit by unit, the first difference deciding;
// a list that ends first comes after the longer one.
bool AvantLocutionFautive(const XMLGenerateurDefinitions::LocutionFautive& a,
                          const XMLGenerateurDefinitions::LocutionFautive& b)
{
    const std::size_t n = std::min(a.formes.size(), b.formes.size());
    for (std::size_t i = 0; i < n; ++i) {
        const UniChaine ca = a.formes[i].DonneChainePourTri();
        const UniChaine cb = b.formes[i].DonneChainePourTri();
        const int la = ca.Longueur();
        const int lb = cb.Longueur();
        for (int k = 0; k < std::min(la, lb); ++k)
            if (ca[k] != cb[k]) return ca[k] < cb[k];
        // One key is the beginning of the other here, and the shorter goes first: "ab" before
        // "abc". This is the reverse of the rule for whole lists at the end.
        if (la != lb) return la < lb;
    }
    // Every form the two lists share is equal by now. {x, y} comes before {x}, and lists of equal
    // size give false both ways, as a sort comparison must; stable_sort then keeps their order.
    return a.formes.size() > b.formes.size();
}

// Plain lexicographic order, in which a list that is the beginning of another comes first, unlike
// in order A. Both directions are tested with the less-than operator, so an equal pair simply
// moves on to the next one.
bool AvantListe(const std::vector<UniChaine>& a, const std::vector<UniChaine>& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] < b[i]) return true;
        if (b[i] < a[i]) return false;
    }
    return a.size() < b.size();
}

bool ListesEgales(const std::vector<UniChaine>& a, const std::vector<UniChaine>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Compare(b[i]) != 0) return false;
    return true;
}

// Order B: the marks when the types agree, else the types.
bool AvantGroupe(const XMLGenerateurDefinitions::GroupeLocutionsFautives& a,
                 const XMLGenerateurDefinitions::GroupeLocutionsFautives& b)
{
    if (ListesEgales(a.types, b.types)) return AvantListe(a.marques, b.marques);
    return AvantListe(a.types, b.types);
}

// Counts the levels that have at least one atom, through the whole tree. A "label : value" line of
// a proper noun is left out because EcrisNiveaux moves it to the nompropre block. A level without
// atoms adds nothing itself, but its sublevels are still counted.
int CompteDefinitions(const std::vector<XMLGenerateurDefinitions::Niveau*>& niveaux)
{
    int n = 0;
    for (const auto* niveau : niveaux) {
        if (!niveau->mesAtomes.empty() && !(niveau->monNomPropre && PremierAtomeAvecDeuxPoints(niveau))) ++n;
        n += CompteDefinitions(niveau->mesSousNiveaux);
    }
    return n;
}

}  // namespace

// ---- Niveau

XMLGenerateurDefinitions::Niveau::Niveau(const Niveau& autre, Niveau* parent)
    : monSuperSens(autre.monSuperSens),
      monNomPropre(autre.monNomPropre),
      mesAtomes(autre.mesAtomes),
      mesFormulations(autre.mesFormulations),
      monParent(parent),
      monTitre(autre.monTitre),
      mesVariantes(autre.mesVariantes),
      mesExemples(autre.mesExemples),
      mesSeries(autre.mesSeries)
{
    // Each sublevel is copied in depth with this copy as its parent, so the new tree shares no
    // node with the old one and no parent link leads back into it. Reserving first means that
    // push_back cannot fail while it holds a freshly made level that nothing owns yet.
    mesSousNiveaux.reserve(autre.mesSousNiveaux.size());
    for (const auto* sous : autre.mesSousNiveaux) mesSousNiveaux.push_back(new Niveau(*sous, this));
}

// A level owns its sublevels, so deleting the top one frees the whole branch. monParent is only a
// link back and is not deleted.
XMLGenerateurDefinitions::Niveau::~Niveau()
{
    for (auto* sous : mesSousNiveaux) delete sous;
}

// Counts this level and its ancestors, leaving out the headings (monSuperSens): a sense under a
// heading under another sense has depth 2. At most ten levels are visited, so the result never
// exceeds 10 and the walk ends even if the parent links formed a loop.
int XMLGenerateurDefinitions::Niveau::DonneProfondeur() const
{
    int profondeur = 0;
    const Niveau* niveau = this;
    for (int vus = 0; niveau != nullptr && vus < 10; ++vus, niveau = niveau->monParent)
        if (!niveau->monSuperSens) ++profondeur;
    return profondeur;
}

XMLGenerateurDefinitions::Niveau* XMLGenerateurDefinitions::Niveau::AjouteSousNiveau()
{
    // The slot is made before the level is allocated, so if the vector fails to grow there is no
    // new level to lose. The pointer returned stays the property of this level.
    mesSousNiveaux.push_back(nullptr);
    mesSousNiveaux.back() = new Niveau(this);
    return mesSousNiveaux.back();
}

// ---- The generator

XMLGenerateurDefinitions::~XMLGenerateurDefinitions()
{
    // Both lists own their levels, so a level placed in one of them must not be deleted elsewhere
    // or put in the other as well.
    for (auto* niveau : mesNiveaux) delete niveau;
    for (auto* niveau : mesLocutions) delete niveau;
}

// An empty target set means that everything is highlighted. Otherwise only the listed identifiers
// are. Texts that have no identifier, such as labels and examples, use the bare test for an empty
// set instead, named `libre` in the methods below.
bool XMLGenerateurDefinitions::Marquage(const ElementCible& id) const
{
    return mesElementsCibles.empty() || mesElementsCibles.count(id) > 0;
}

void XMLGenerateurDefinitions::Ecris(const UniChaine& texte, bool marque, int* nbMots)
{
    EcrisTexte(texte, monTexte, nbMots, false, false, marque);
}

void XMLGenerateurDefinitions::EcrisTexteElement(const Marque& marque)
{
    const bool domaine = marque.type == Marque::kDomaine;
    // Only domain marks carry an identifier; any other mark is highlighted only when there are no
    // targets. The number moves on after each non-empty domain label whether it was highlighted or
    // not, since otherwise the following labels would get the wrong identifiers.
    const bool marquage = mesElementsCibles.empty() || (domaine && mesElementsCibles.count(monIdMarque) > 0);
    EcrisTexte(marque.libelle, monTexte, nullptr, false, false, marquage);
    if (domaine && !marque.libelle.EstVide()) ++monIdMarque.numero;
}

// The last three arguments give each family of texts its own first component, and numbering
// restarts at 0 within it. The definitions use 1 and 2, the phrases 3, 7 and 5, so one target set
// can address both documents without a clash.
void XMLGenerateurDefinitions::Debute(int position, uint8_t definition, uint8_t marque, uint8_t locution)
{
    maPosition = position;
    monNbSurlignages = 0;
    monNbMots = 0;
    monIdDefinition = {definition, 0};
    monIdMarque = {marque, 0};
    monIdLocution = {locution, 0};
    monTexte.Vide();
}

UniChaine XMLGenerateurDefinitions::GenereDefinitions(int position)
{
    Debute(position, 1, 2, 0);
    DebuteDocument();
    DebuteOuvrage(A("def"), monNbDefinitions);
    // An entry with neither definitions nor a cross-reference still gives a well-formed document,
    // with the opening and closing parts and nothing between them.
    if (monNbDefinitions > 0 || monVoirPP) {
        EcrisAnnexes();
        if (maPosition == 2 && monIllustrationsDisponibles && maColonneIllustrations) {
            monTexte += A("<colonneillustration>");
            // The pictures are written in full here, gathered from every level. EcrisNiveau later
            // writes only a link to the first picture of each such series, so the image data is
            // not repeated beside the senses.
            for (const auto* niveau : mesNiveaux) EcrisSeries(niveau, 1, false);
            monTexte += A("</colonneillustration>\n");
        }
        if (monDansDicoPerso) {
            monTexte += A("<dicoperso id=\"");
            EcrisLienEntree("dicoperso_", monNoDicoPerso);
            monTexte += A("\">");
            monTexte += Echappe(maVedette, false);
            monTexte += A("</dicoperso>\n");
        }
        if (monVoirPP) {
            if (monMotVoirPP.EstVide()) {
                monTexte += A("<voirpp/>\n");
            } else {
                monTexte += A("<voirpp><mot id=\"");
                EcrisLienEntree("voirpp_", monNoVoirPP);
                monTexte += A("\">");
                monTexte += Echappe(maVedette, true);
                monTexte += A("</mot>\n</voirpp>\n");
            }
        }
        EcrisListeMarques(mesMarquesEntree);
        EcrisNiveaux(mesNiveaux);
    }
    TermineOuvrage();
    TermineDocument();
    // The running count is kept apart under its own name because the next call of Debute sets it
    // back to zero.
    monNbSurlignagesDefinitions = monNbSurlignages;
    return monTexte;
}

UniChaine XMLGenerateurDefinitions::GenereLocutions(int position)
{
    Debute(position, 3, 7, 5);
    DebuteDocument();
    DebuteOuvrage(A("loc"), monNbLocutions + monNbLocutionsFautives);
    EcrisListeMarques(mesMarquesEntree);
    EcrisListeLocutions();
    // The faulty phrases get families of their own, restarting at 0. Without this switch their
    // numbers would depend on how many regular phrases and definitions came before them.
    monIdDefinition = {4, 0};
    monIdLocution = {6, 0};
    EcrisLocutionsFautives();
    TermineOuvrage();
    TermineDocument();
    monNbSurlignagesLocutions = monNbSurlignages;
    return monTexte;
}

// Builds links of the form "texodico:dicoperso_12_mot": scheme, prefix, number, underscore, then
// the escaped headword. DonneNoDicoPerso and DonneMotDicoPerso take the same shape apart, so the
// separators have to change in all three together.
void XMLGenerateurDefinitions::EcrisLienEntree(const char* prefixe, int numero)
{
    monTexte += A("texodico:");
    monTexte += A(prefixe);
    monTexte += UniChaine(numero);
    monTexte += A("_");
    monTexte += maVedette.DonneChaineEchappayPourcent(UniChaine(), UniChaine());
}

void XMLGenerateurDefinitions::EcrisNiveaux(const std::vector<Niveau*>& niveaux)
{
    if (niveaux.empty()) return;
    // The first level speaks for the whole list: its flags decide whether the list is treated as a
    // proper noun's and whether it is a list of headings.
    const Niveau* premier = niveaux.front();
    monTexte += A("<niveau type=\"normal\">");
    for (auto* niveau : niveaux) {
        // These lines are put off until EcrisNomPropre, after the ordinary senses. The values are
        // therefore numbered after all those senses, wherever they stand in the list;
        // DonneDefinitions gives its extracts in the same order.
        if (premier->monNomPropre && PremierAtomeAvecDeuxPoints(niveau)) continue;
        // In a list of headings the title is left to EcrisNiveau, which writes it inside the
        // supersens element. Majusculise changes the title stored in the tree, which is why the
        // levels are taken here without const.
        if (!niveau->monTitre.EstVide() && !premier->monSuperSens) {
            monTexte += A("<titre>");
            niveau->monTitre.Majusculise();
            Ecris(niveau->monTitre, mesElementsCibles.empty());
            monTexte += A("</titre>");
        }
        EcrisNiveau(niveau);
    }
    monTexte += A("</niveau>\n");
    if (premier->monNomPropre) EcrisNomPropre(niveaux);
}

void XMLGenerateurDefinitions::EcrisNiveau(Niveau* niveau)
{
    const bool libre = mesElementsCibles.empty();
    if (niveau->monSuperSens) {
        monTexte += A("<supersens><ligne>");
        Ecris(niveau->monTitre, libre);
        monTexte += A("</ligne>\n");
        EcrisNiveaux(niveau->mesSousNiveaux);
        monTexte += A("</supersens>\n");
        return;
    }
    monTexte += A("<definition><ligne>");
    // Formulations and atoms share one sequence of numbers, formulations first. With two
    // formulations and three non-empty atoms starting at 0, the atoms get 2, 3 and 4.
    for (const auto& formulation : niveau->mesFormulations) {
        monTexte += A("<formulation>");
        Ecris(formulation, Marquage(monIdDefinition));
        monTexte += A("</formulation>\n");
        ++monIdDefinition.numero;
    }
    for (const auto& atome : niveau->mesAtomes) {
        EcrisListeMarques(atome.marques);
        // An atom without text still shows its marks, but takes no number, so the next written
        // atom follows on without a gap. DonneDefinitions drops empty atoms in the same way.
        if (atome.texte.EstVide()) continue;
        monTexte += A("<atome>");
        int nbMots = 0;
        Ecris(atome.texte, Marquage(monIdDefinition), &nbMots);
        monTexte += A("</atome>\n");
        if (monCompteMots) monNbMots += nbMots;
        ++monIdDefinition.numero;
    }
    for (const auto& exemple : niveau->mesExemples) {
        EcrisListeMarques(exemple.marques);
        monTexte += A("<exemple>");
        Ecris(exemple.texte, libre);
        monTexte += A("</exemple>\n");
    }
    if (maPosition == 2) {
        if (monIllustrationsDisponibles) {
            // With the pictures at hand, the series of other kinds are written in full and those
            // of kind 1 only as a link to their first picture. The emptiness test is needed
            // because front() on an empty series is undefined.
            for (const auto& serie : niveau->mesSeries)
                if (serie.sorte != 1) EcrisSerie(serie);
            monTexte += A(" ");
            for (const auto& serie : niveau->mesSeries)
                if (serie.sorte == 1 && !serie.illustrations.empty())
                    monTexte += UniChaine(UniChaine::kCodageUTF8, "<lien_vers_illustration id=\"%d\"/>\n",
                                          serie.illustrations.front().id);
        } else {
            // Without the pictures only one class is shown: the series of kind 1 if the level has
            // any, otherwise the others. A level with one series of kind 1 and two of kind 0
            // therefore writes just the first.
            const bool images = std::any_of(niveau->mesSeries.begin(), niveau->mesSeries.end(),
                                            [](const SerieIllustrations& s) { return s.sorte == 1; });
            for (const auto& serie : niveau->mesSeries)
                if ((serie.sorte == 1) == images) EcrisSerie(serie);
        }
    }
    monTexte += A("</ligne>\n");
    // The sublevels go inside the definition element but after its ligne is closed, so that
    // element holds only this sense's own text.
    EcrisNiveaux(niveau->mesSousNiveaux);
    monTexte += A("</definition>\n");
}

// Writes each "label : value" line as a pair. "Capitale : Paris" has its colon at index 9 and
// gives the label "Capitale" and the value "Paris". The blanks around both parts are cleaned
// first, otherwise the space before the colon would stay in the label and defeat the comparisons
// below.
void XMLGenerateurDefinitions::EcrisNomPropre(const std::vector<Niveau*>& niveaux)
{
    const bool libre = mesElementsCibles.empty();
    monTexte += A("<nompropre>");
    for (const auto* niveau : niveaux) {
        if (!PremierAtomeAvecDeuxPoints(niveau)) continue;
        const UniChaine& texte = niveau->mesAtomes.front().texte;
        const int deuxPoints = PositionDeuxPoints(texte);
        UniChaine etiquette = texte.SousChaine(0, deuxPoints);
        UniChaine valeur = texte.SousChaine(deuxPoints + 1);
        etiquette.NettoieBlancs();
        valeur.NettoieBlancs();
        monTexte += A("<info><etiquette>");
        Ecris(etiquette, libre);
        monTexte += A("</etiquette>\n<valeur>");
        // The values of these two labels take no definition number and are highlighted only when
        // there are no targets. DonneDefinitions leaves out the same two labels, so both tests
        // must change together.
        if (etiquette.Compare(A("Population")) != 0 && etiquette.Compare(A("Superficie")) != 0) {
            Ecris(valeur, Marquage(monIdDefinition));
            ++monIdDefinition.numero;
        } else {
            Ecris(valeur, libre);
        }
        monTexte += A("</valeur>\n</info>\n");
    }
    monTexte += A("</nompropre>\n");
}

// Writes one series whole. With the pictures at hand each element carries its image inline as a
// data URI; without them it has only the number, by which the picture can still be identified. The
// legend is written in both cases.
void XMLGenerateurDefinitions::EcrisSerie(const SerieIllustrations& serie)
{
    monTexte += A(serie.sorte == 1 ? "<serieillustration type=\"illustration\">" : "<serieillustration type=\"lien\">");
    for (const auto& illustration : serie.illustrations) {
        if (monIllustrationsDisponibles) {
            UniChaine ouverture;
            // For %s, Format is given the address of a UniChaine, while %d takes a plain int. The
            // century element in EcrisAnnexes follows the same convention.
            ouverture.Format(A("<illustration id=\"%d\" image=\"data:%s;base64,%s\">"), illustration.id,
                             &illustration.typeMime, &illustration.image);
            monTexte += ouverture;
        } else {
            monTexte += UniChaine(UniChaine::kCodageUTF8, "<illustration id=\"%d\">", illustration.id);
        }
        // The legend is marked-up text of the lexicon's: its entities kept,
        // the characters XML refuses left out.
        monTexte += Echappe(illustration.legende, false);
        monTexte += A("</illustration>\n");
    }
    monTexte += A("</serieillustration>\n");
}

// Goes through a level and then its descendants in depth, keeping the series of the class asked
// for, with the same split as ASerie. With `liens` set, each series shrinks to a link to its first
// picture, and an empty series writes nothing.
void XMLGenerateurDefinitions::EcrisSeries(const Niveau* niveau, uint8_t sorte, bool liens)
{
    for (const auto& serie : niveau->mesSeries) {
        if ((serie.sorte == 1) != (sorte == 1)) continue;
        if (!liens) {
            EcrisSerie(serie);
        } else if (!serie.illustrations.empty()) {
            monTexte += UniChaine(UniChaine::kCodageUTF8, "<lien_vers_illustration id=\"%d\"/>\n",
                                  serie.illustrations.front().id);
        }
    }
    for (const auto* sous : niveau->mesSousNiveaux) EcrisSeries(sous, sorte, liens);
}

void XMLGenerateurDefinitions::EcrisFormes(const std::vector<UniChaine>& formes, const Marque& marque, const char* id,
                                           const char* etiquette, const char* simple, bool significatif)
{
    // The first form decides: when it is empty the whole element is left out, even if others
    // follow. The `premiere` test in EcrisAnnexes mirrors this, so that no inflection block is
    // opened with nothing to put in it.
    if (formes.empty() || formes.front().EstVide()) return;
    const bool libre = mesElementsCibles.empty();
    monTexte += A(significatif ? "<morpho type=\"significatif\" id=\"" : "<morpho id=\"");
    monTexte += A(id);
    monTexte += A("\"><etiquette>");
    Ecris(A(etiquette), libre);
    monTexte += A("</etiquette>\n<etiquette_simple>");
    Ecris(A(simple), libre);
    monTexte += A("</etiquette_simple>\n");
    if (!marque.libelle.EstVide()) EcrisMarque(marque);
    if (formes.size() == 1) {
        monTexte += A("<valeur>");
        Ecris(formes.front(), libre);
        monTexte += A("</valeur>\n");
    } else {
        monTexte += A("<liste_valeur>");
        for (const auto& forme : formes) {
            monTexte += A("<valeur>");
            Ecris(forme, libre);
            monTexte += A("</valeur>\n");
        }
        monTexte += A("</liste_valeur>\n");
    }
    monTexte += A("</morpho>\n");
}

// Writes the side blocks in a fixed order: inflection, etymology, notes and warnings, frequency,
// other resources. Each EcrisBlocRemarque needs its FermeBlocRemarque, and all of them stand
// between OuvreListeRemarques and FermeListeRemarques; a new block has to keep this pairing on
// every path.
void XMLGenerateurDefinitions::EcrisAnnexes()
{
    const bool libre = mesElementsCibles.empty();
    const auto ecrisNotes = [&](const std::vector<UniChaine>& notes) {
        for (const auto& note : notes) {
            monTexte += A("<remarque>");
            Ecris(note, libre);
            monTexte += A("</remarque>\n");
        }
    };
    const auto premiere = [](const std::vector<UniChaine>& formes) {
        return !formes.empty() && !formes.front().EstVide();
    };
    OuvreListeRemarques();

    // The link to the conjugation table replaces the forms altogether, and is enough to open the
    // block even when no form is recorded. The invariable flag does not open it alone: it only
    // replaces the list once a form exists.
    const bool lienConjugueur = monVerbe && !monSansLienConjugueur;
    const bool formes = lienConjugueur || premiere(mesFormesMS) || premiere(mesFormesMP) || premiere(mesFormesFS) ||
                        premiere(mesFormesFP);
    if (formes || !mesNotesFlexion.empty()) {
        EcrisBlocRemarque(A("flexion"), A("Flexion"), A("Flexions"), A("Flexion"), A("Flexions"), 1, UniChaine(),
                          false);
        if (formes) {
            monTexte += A("<listemorpho>");
            if (lienConjugueur) {
                monTexte += A("<lien_vers_conjugueur/>\n");
            } else if (monInvariable) {
                monTexte += A("<invariable/>\n");
            } else {
                // The last argument marks the forms that stand out. With all four forms of a
                // non-verb, these are the masculine plural and the feminine singular. A word with
                // feminine forms only has its feminine plural marked instead, since there is no
                // masculine singular or plural to compare with. For a verb none is marked.
                EcrisFormes(mesFormesMS, mesMarquesFormes[0], "ms", "m.\u00a0s.", "masc.", false);
                EcrisFormes(mesFormesMP, mesMarquesFormes[1], "mp", "m.\u00a0pl.", "plur.", !monVerbe);
                EcrisFormes(mesFormesFS, mesMarquesFormes[2], "fs", "f.\u00a0s.", "fém.",
                            premiere(mesFormesMS) && !monVerbe);
                EcrisFormes(mesFormesFP, mesMarquesFormes[3], "fp", "f.\u00a0pl.", "plur.",
                            !premiere(mesFormesMP) && !monVerbe);
            }
            monTexte += A("</listemorpho>\n");
        }
        if (!mesNotesFlexion.empty()) {
            monTexte += A("<notesflexion>");
            ecrisNotes(mesNotesFlexion);
            monTexte += A("</notesflexion>\n");
        }
        FermeBlocRemarque();
    }

    if (monEtymologieConnue) {
        EcrisBlocRemarque(A("etymologie"), A("Étymologie"), A("Étymologies"), A("Étymologie"), A("Étymologies"), 1,
                          UniChaine(), false);
        // A century of 0 stands for no known attestation, and only the time line is then left out.
        // The scale runs from the 9th to the 21st century, the same bounds as in
        // DonnePositionSiecle, so changing one means changing the other.
        if (monSiecleAttestation != 0) {
            const UniChaine debut = DonneNombreRomain(9);
            const UniChaine attestation = DonneNombreRomain(monSiecleAttestation);
            const UniChaine fin = DonneNombreRomain(21);
            UniChaine element;
            element.Format(A("<premiere_attestation debut=\"%d\" debut_romain=\"%s\" attestation=\"%d\" "
                             "attestation_romain=\"%s\" fin=\"%d\" fin_romain=\"%s\" position=\"%d\"/>\n"),
                           9, &debut, monSiecleAttestation, &attestation, 21, &fin,
                           DonnePositionSiecle(monSiecleAttestation));
            monTexte += element;
        }
        monTexte += XMLGenerateurEtymologie(maVedette, maCategorie, maCategorieAbregee, mesDonneesEtymologie)
                        .DonneEtymologies();
        FermeBlocRemarque();
    }

    // The condition is the union of those of the three blocks inside, so the wrapper is never
    // written empty. A further block placed in it needs its own condition added here.
    if (!mesNotesEntree.empty() || !mesAbreviations.empty() || !mesNotesProscrites.empty() || !mesGuides.empty() ||
        monNbLocutionsFautives > 0) {
        monTexte += A("<blocanoter>");
        if (!mesNotesEntree.empty() || !mesAbreviations.empty()) {
            EcrisBlocRemarque(A("notes"), A("Note"), A("Notes"), A("Note"), A("Notes"),
                              static_cast<int>(mesNotesEntree.size() + mesAbreviations.size()), UniChaine(), false);
            monTexte += A("<notes>");
            ecrisNotes(mesNotesEntree);
            for (const auto& [titre, mots] : mesAbreviations) {
                monTexte += A("<remarque><etiquette type=\"titre_remarque\">");
                Ecris(titre, libre);
                monTexte += A("</etiquette>\n\u00a0: ");
                for (const auto& mot : mots) {
                    // DonneNoAbreviation reads this number back after the same "abrev_" prefix.
                    monTexte += UniChaine(UniChaine::kCodageUTF8, "<motpourtrait><mot id=\"texodico:abrev_%d\">",
                                          mot.noAbreviation);
                    Ecris(mot.texte, libre);
                    monTexte += A("</mot>\n");
                    if (!mot.remarque.EstVide()) {
                        monTexte += A("<remarque>");
                        Ecris(mot.remarque, libre);
                        monTexte += A("</remarque>\n");
                    }
                    monTexte += A("</motpourtrait>\n");
                }
                monTexte += A("</remarque>\n");
            }
            monTexte += A("</notes>\n");
            FermeBlocRemarque();
        }
        if (!mesNotesProscrites.empty() || monNbLocutionsFautives > 0) {
            const UniChaine titre = A("À proscrire");
            EcrisBlocRemarque(A("notesproscrites"), titre, titre, titre, titre, mesNotesProscrites.empty() ? 0 : 1,
                              UniChaine(), false);
            monTexte += A("<notesproscrites>");
            ecrisNotes(mesNotesProscrites);
            if (monNbLocutionsFautives > 0) {
                for (const auto& groupe : mesLocutionsFautives) {
                    // Each group is summed up by its first phrase, so an empty one has nothing to
                    // show and would make front() undefined below.
                    if (groupe.locutions.empty()) continue;
                    monTexte += A("<remarque>");
                    for (const auto& type : groupe.types)
                        monTexte += A("<type_locution_fautive>") + type + A("</type_locution_fautive>\n");
                    for (const auto& marque : groupe.marques)
                        monTexte += A("<marque_locution_fautive>") + marque + A("</marque_locution_fautive>\n");
                    const auto& formesPremiere = groupe.locutions.front().formes;
                    if (!formesPremiere.empty()) monTexte += Echappe(formesPremiere.front(), false);
                    // The rest is given as a count: one phrase adds nothing, two add "et 1 autre",
                    // five add "et 4 autres". Which phrase is named depends on the sort done by
                    // CompteElements.
                    const auto n = static_cast<int>(groupe.locutions.size());
                    if (n > 1) {
                        monTexte += A(", <reste_locution_fautive>");
                        monTexte += n > 2 ? UniChaine(UniChaine::kCodageUTF8, "et %d autres", n - 1) : A("et 1 autre");
                        monTexte += A("</reste_locution_fautive>\n");
                    }
                    monTexte += A("</remarque>\n");
                }
                monTexte += A("<separateur_remarque><lien_vers_locutions_fautives/>\n</separateur_remarque>\n");
            }
            monTexte += A("</notesproscrites>\n");
            FermeBlocRemarque();
        }
        if (!mesGuides.empty()) {
            const UniChaine titre = A("Guides");
            EcrisBlocRemarque(A("guides"), titre, titre, titre, titre, 1, UniChaine(), false);
            monTexte += A("<guides>");
            for (const auto& guide : mesGuides) monTexte += DonneArticleGuide(guide.first, UniChaine());
            monTexte += A("</guides>\n");
            FermeBlocRemarque();
        }
        monTexte += A("</blocanoter>\n");
    }

    if (monAvecFrequence) {
        EcrisBlocRemarque(A("frequence"), A("Indice de fréquence"), A("Indices de fréquence"), A("Fréquence"),
                          A("Fréquences"), 1, UniChaine(monIndiceFrequence), true);
        monTexte += UniChaine(UniChaine::kCodageUTF8, "<frequence indice=\"%d\"/>\n", monIndiceFrequence);
        FermeBlocRemarque();
    }
    // The other-resources block is offered only where the person allows the
    // encyclopedia; with the default setting nothing is written.
    if (monAutresRessources && EncyclopediePermise()) EcrisBlocAutresRessources(DonneMotEncyclopedie());
    FermeListeRemarques();
}

UniChaine XMLGenerateurDefinitions::DonneMotEncyclopedie() const
{
    // An entry whose only sense is one atom naming its subject in italics
    // after an article («Le <i>Bonheur</i>, tableau…») is looked up under
    // that name; any other under its headword.
    static const UniChaine fin("</i>", UniChaine::kCodageUTF8);
    if (mesNiveaux.size() == 1 && mesNiveaux.front()->mesAtomes.size() == 1) {
        const UniChaine& texte = mesNiveaux.front()->mesAtomes.front().texte;
        int finItalique = -1;
        if (texte.Contient(fin, &finItalique)) {
            for (const char* debut : {"Le <i>", "L\u2019<i>", "Les <i>", "La <i>"}) {
                const UniChaine d(debut, UniChaine::kCodageUTF8);
                // In "Le <i>Bonheur</i>, tableau" the opening is 6 units long and the closing tag
                // is at 13, so 7 units are taken: "Bonheur". The comparison keeps that length from
                // being negative.
                if (texte.CommencePar(d) && finItalique >= d.Longueur())
                    return texte.SousChaine(d.Longueur(), finItalique - d.Longueur());
            }
        }
    }
    return maVedette;
}

void XMLGenerateurDefinitions::EcrisListeLocutions()
{
    // The list nests evenly whatever its order: locutions before the first
    // heading have a level of their own, and a heading right after a
    // heading closes the first one.
    const bool libre = mesElementsCibles.empty();
    // Three elements may be open: the outer level around the headings, the current heading, and
    // the inner level around its phrases. The outer one opens at the first heading and stays open
    // to the end. For phrase, heading, phrase, the first inner level is closed before the outer
    // one opens, and the final lines close inner, heading, outer in that order.
    bool exterieur = false;
    bool superSens = false;
    bool interieur = false;
    for (auto* element : mesLocutions) {
        if (element->monSuperSens) {
            if (interieur) monTexte += A("</niveau>\n");
            if (superSens) monTexte += A("</supersens>\n");
            if (!exterieur) monTexte += A("<niveau type=\"locution\">");
            exterieur = true;
            interieur = false;
            superSens = true;
            monTexte += A("<supersens><ligne>");
            Ecris(element->monTitre, libre);
            monTexte += A("</ligne>\n");
            continue;
        }
        if (!interieur) monTexte += A("<niveau type=\"locution\">");
        interieur = true;
        EcrisLocution(element);
    }
    if (interieur) monTexte += A("</niveau>\n");
    if (superSens) monTexte += A("</supersens>\n");
    if (exterieur) monTexte += A("</niveau>\n");
}

void XMLGenerateurDefinitions::EcrisLocution(Niveau* locution)
{
    const bool libre = mesElementsCibles.empty();
    monTexte += A("<locution><liste type=\"titre\"><titre>");
    // Only the phrase equal to maLocutionCible gets the marker and the highlight element. The test
    // for an empty title keeps untitled phrases from matching when no target phrase is set.
    const bool cible = !locution->monTitre.EstVide() && locution->monTitre.Compare(maLocutionCible) == 0;
    if (cible) monTexte += A("<premiersurlignement/><surlignay>");
    Ecris(locution->monTitre, Marquage(monIdLocution));
    // An empty title takes no number, here and for the variants, just as DonneLocutions leaves
    // empty titles out of its extract.
    if (!locution->monTitre.EstVide()) ++monIdLocution.numero;
    if (cible) monTexte += A("</surlignay>");
    monTexte += A("</titre>");
    const std::size_t k = locution->mesVariantes.size();
    // Counted from 1 so that j == k means the last variant: a title a with variants b and c reads
    // "a, b ou c", and a single variant is joined by " ou ".
    for (std::size_t j = 1; j <= k; ++j) {
        const auto& variante = locution->mesVariantes[j - 1];
        monTexte += A(j == k ? " ou " : ", ");
        Ecris(variante.texteAvant, libre);
        EcrisListeMarques(variante.marques);
        monTexte += A(" ");
        const bool cibleVariante = !variante.titre.EstVide() && variante.titre.Compare(maLocutionCible) == 0;
        if (cibleVariante) monTexte += A("<premiersurlignement/><surlignay>");
        monTexte += A("<titre>");
        Ecris(variante.titre, Marquage(monIdLocution));
        if (!variante.titre.EstVide()) ++monIdLocution.numero;
        monTexte += A("</titre>");
        if (cibleVariante) monTexte += A("</surlignay>");
    }
    monTexte += A("</liste>\n");
    // When the pictures are at hand both classes are written here, kind 1 last. When they are not,
    // the other kinds appear only if the phrase has no series of kind 1 at any depth; kind 1
    // itself is then left to EcrisDefinitionsLocution.
    if (maPosition == 2) {
        if (monIllustrationsDisponibles) {
            EcrisSeries(locution, 0, false);
            EcrisSeries(locution, 1, false);
        } else if (!ASerie(locution, 1)) {
            EcrisSeries(locution, 0, false);
        }
    }
    EcrisDefinitionsLocution(locution, locution);
    monTexte += A("</locution>\n");
}

void XMLGenerateurDefinitions::EcrisDefinitionsLocution(Niveau* locution, Niveau* racine)
{
    const bool libre = mesElementsCibles.empty();
    monTexte += A("<niveau type=\"locution\">");
    std::size_t ecrits = 0;
    for (auto* sous : locution->mesSousNiveaux) {
        // A sublevel without atoms is passed over whole, together with its examples and anything
        // nested in it.
        if (sous->mesAtomes.empty()) continue;
        ++ecrits;
        monTexte += A("<definition>");
        for (std::size_t i = 0; i < sous->mesAtomes.size(); ++i) {
            const auto& atome = sous->mesAtomes[i];
            EcrisListeMarques(atome.marques);
            Ecris(atome.texte, Marquage(monIdDefinition));
            monTexte += A(" ");
            // The examples belong to the sense, not to an atom, so they are written once, after
            // the first atom.
            if (i == 0) {
                for (const auto& exemple : sous->mesExemples) {
                    EcrisListeMarques(exemple.marques);
                    monTexte += A("<exemple>");
                    Ecris(exemple.texte, libre);
                    monTexte += A("</exemple>\n");
                }
            }
            // Every atom takes a number here, even one with empty text, unlike in EcrisNiveau.
            // DonneLocutions likewise keeps empty atoms in its list of texts.
            ++monIdDefinition.numero;
        }
        if (maPosition == 2 && ecrits == locution->mesSousNiveaux.size() && ASerie(racine, 1))
            EcrisSeries(racine, 1, monIllustrationsDisponibles);
        monTexte += A("</definition>\n");
        if (!sous->mesSousNiveaux.empty()) EcrisDefinitionsLocution(sous, sous);
    }
    monTexte += A("</niveau>\n");
}

void XMLGenerateurDefinitions::EcrisLocutionsFautives()
{
    if (mesLocutionsFautives.empty()) return;
    const bool libre = mesElementsCibles.empty();
    monTexte += A("<niveau_locution_fautives>");
    // Types and marks are stored once per group but written again in each phrase's definition, so
    // every locution_fautive element is complete by itself.
    for (const auto& groupe : mesLocutionsFautives) {
        for (const auto& locution : groupe.locutions) {
            monTexte += A("<locution_fautive>");
            const std::size_t k = locution.formes.size();
            for (std::size_t j = 0; j < k; ++j) {
                const UniChaine& forme = locution.formes[j];
                const bool cible = !forme.EstVide() && forme.Compare(maLocutionCible) == 0;
                if (cible) monTexte += A("<premiersurlignement/><surlignay>");
                monTexte += A("<chaine_fautive>");
                Ecris(forme, Marquage(monIdLocution));
                monTexte += A("</chaine_fautive>\n");
                if (cible) monTexte += A("</surlignay>");
                // Three forms read "a, b ou c": after the first, 0 + 2 < 3 gives a comma; after
                // the second only 1 + 1 < 3 holds, which gives " ou "; after the last, nothing.
                if (j + 2 < k)
                    monTexte += A(", ");
                else if (j + 1 < k)
                    monTexte += A(" ou ");
                // Every form takes a number, an empty one too, in step with
                // DonneLocutionsFautives, which copies the forms unfiltered.
                ++monIdLocution.numero;
            }
            monTexte += A("<definition_locution_fautive>");
            for (const auto& type : groupe.types) {
                monTexte += A("<type_locution_fautive>");
                Ecris(type, libre);
                monTexte += A("</type_locution_fautive>\n");
            }
            for (const auto& marque : groupe.marques) {
                monTexte += A("<marque_locution_fautive>");
                Ecris(marque, libre);
                monTexte += A("</marque_locution_fautive>\n");
            }
            Ecris(locution.definition, Marquage(monIdDefinition));
            ++monIdDefinition.numero;
            monTexte += A("</definition_locution_fautive>\n</locution_fautive>\n");
        }
    }
    monTexte += A("</niveau_locution_fautives>\n");
}

// Starts again from zero, so it can be called anew after the lists change. The phrases are sorted
// within their group and then the groups among themselves; the second sort looks only at types and
// marks, so it does not depend on the first.
void XMLGenerateurDefinitions::CompteElements()
{
    monNbDefinitions = 0;
    monNbLocutions = 0;
    monNbLocutionsFautives = 0;
    for (auto& groupe : mesLocutionsFautives) {
        std::stable_sort(groupe.locutions.begin(), groupe.locutions.end(), AvantLocutionFautive);
        monNbLocutionsFautives += static_cast<int>(groupe.locutions.size());
    }
    std::stable_sort(mesLocutionsFautives.begin(), mesLocutionsFautives.end(), AvantGroupe);
    monNbDefinitions = CompteDefinitions(mesNiveaux);
    // Headings stand in the same list as the phrases but are not counted.
    for (const auto* element : mesLocutions)
        if (!element->monSuperSens) ++monNbLocutions;
}

namespace {

// Takes its argument by value, so the const extractors can clean a copy and leave the stored text
// as it is.
UniChaine SansBlancs(UniChaine texte)
{
    texte.NettoieBlancs();
    return texte;
}

void AjouteNonVide(std::vector<UniChaine>& liste, const UniChaine& texte)
{
    if (!texte.EstVide()) liste.push_back(texte);
}

// Adds the non-empty labels of domain marks in their order. Repeated ones are kept, so a domain
// found on two atoms appears twice.
void AjouteDomaines(std::vector<UniChaine>& domaines, const std::vector<Marque>& marques)
{
    for (const auto& marque : marques)
        if (marque.type == Marque::kDomaine) AjouteNonVide(domaines, marque.libelle);
}

}  // namespace

// Adds one extract per phrase that has at least one non-empty title, counting its variants, after
// whatever `extraits` already holds. Only the direct sublevels are read for texts and examples.
// Example texts are cleaned of blanks, while the atoms' texts are kept as they are.
void XMLGenerateurDefinitions::DonneLocutions(std::vector<ExtraitLocution>& extraits) const
{
    for (const auto* locution : mesLocutions) {
        if (locution->monSuperSens) continue;
        ExtraitLocution e;
        AjouteNonVide(e.titres, locution->monTitre);
        for (const auto& variante : locution->mesVariantes) AjouteNonVide(e.titres, variante.titre);
        for (const auto* sous : locution->mesSousNiveaux) {
            for (const auto& atome : sous->mesAtomes) {
                AjouteDomaines(e.domaines, atome.marques);
                e.textes.push_back(atome.texte);
            }
            for (const auto& exemple : sous->mesExemples) AjouteNonVide(e.exemples, SansBlancs(exemple.texte));
        }
        if (!e.titres.empty()) extraits.push_back(std::move(e));
    }
}

// Each phrase gives exactly one extract, with all its forms and its definition, empty or not.
// Their order is that of the groups, hence the sorted one once CompteElements has run.
void XMLGenerateurDefinitions::DonneLocutionsFautives(std::vector<ExtraitLocution>& extraits) const
{
    for (const auto& groupe : mesLocutionsFautives)
        for (const auto& locution : groupe.locutions) {
            ExtraitLocution e;
            e.titres = locution.formes;
            e.textes.push_back(locution.definition);
            extraits.push_back(std::move(e));
        }
}

void XMLGenerateurDefinitions::DonneDefinitions(std::vector<ExtraitDefinition>& extraits) const
{
    DonneDefinitions(mesNiveaux, extraits);
}

void XMLGenerateurDefinitions::DonneDefinitions(const std::vector<Niveau*>& niveaux,
                                                std::vector<ExtraitDefinition>& extraits)
{
    if (niveaux.empty()) return;
    const bool nomPropre = niveaux.front()->monNomPropre;
    for (const auto* niveau : niveaux) {
        // As in EcrisNiveaux, the first level's flag holds for the list and the "label : value"
        // lines wait for the second loop. A heading gives no extract of its own, but its sublevels
        // are still visited.
        if (nomPropre && PremierAtomeAvecDeuxPoints(niveau)) continue;
        if (!niveau->monSuperSens) {
            ExtraitDefinition e;
            for (const auto& formulation : niveau->mesFormulations) AjouteNonVide(e.textes, SansBlancs(formulation));
            for (const auto& atome : niveau->mesAtomes) {
                AjouteNonVide(e.textes, SansBlancs(atome.texte));
                AjouteDomaines(e.domaines, atome.marques);
            }
            for (const auto& exemple : niveau->mesExemples) AjouteNonVide(e.exemples, SansBlancs(exemple.texte));
            if (!e.textes.empty()) extraits.push_back(std::move(e));
        }
        DonneDefinitions(niveau->mesSousNiveaux, extraits);
    }
    if (!nomPropre) return;
    for (const auto* niveau : niveaux) {
        if (!PremierAtomeAvecDeuxPoints(niveau)) continue;
        const UniChaine& texte = niveau->mesAtomes.front().texte;
        const int deuxPoints = PositionDeuxPoints(texte);
        const UniChaine etiquette = SansBlancs(texte.SousChaine(0, deuxPoints));
        if (etiquette.Compare(UniChaine("Population", UniChaine::kCodageUTF8)) == 0 ||
            etiquette.Compare(UniChaine("Superficie", UniChaine::kCodageUTF8)) == 0)
            continue;
        ExtraitDefinition e;
        // Only the value is kept: "Capitale : Paris" gives an extract with the single text
        // "Paris". A line with nothing after its colon gives none.
        AjouteNonVide(e.textes, SansBlancs(texte.SousChaine(deuxPoints + 1)));
        if (!e.textes.empty()) extraits.push_back(std::move(e));
    }
}

// True for an entry reduced to one sense with one atom bearing one mark, which is either a domain
// or exactly "Familier". The sizes are tested first because front() needs an element.
bool XMLGenerateurDefinitions::EstSensUniqueMarque() const
{
    if (mesNiveaux.size() != 1 || mesNiveaux.front()->mesAtomes.size() != 1) return false;
    const auto& marques = mesNiveaux.front()->mesAtomes.front().marques;
    return marques.size() == 1 &&
           (marques.front().type == Marque::kDomaine || marques.front().libelle.Compare(A("Familier")) == 0);
}

int XMLGenerateurDefinitions::DonneTypeLienDefinitions(const UniChaine& lien)
{
    static const std::pair<std::u16string_view, int> kPrefixes[] = {
        {u"fleche_", kLienFleche},
        {u"dicoperso_", kLienDicoPerso},
        {u"voirpp_", kLienVoirPP},
        {u"abrev_", kLienAbreviation},
        {u"illus_", kLienIllustration},
        {u"precisions", kLienPrecisions},
        {u"conjugueur", kLienConjugueur},
        {u"historique", kLienHistorique},
        {u"analogie", kLienAnalogie},
        {u"synonyme", kLienSynonyme},
        {u"locutions_fautives", kLienLocutionsFautives},
        {u"voirmot_", kLienVoirMot},
    };
    const std::u16string_view v = lien.Vue();
    // The prefix must stand at the very start, unlike in ApresPrefixe: "illus_12" is an
    // illustration link, but "texodico:illus_12" falls through to kLienDefAutre. A link shorter
    // than the prefix simply does not match. No prefix here begins another, so the order of the
    // table does not affect the result.
    for (const auto& [prefixe, type] : kPrefixes)
        if (v.substr(0, prefixe.size()) == prefixe) return type;
    return kLienDefAutre;
}

int XMLGenerateurDefinitions::DonneNoIllustration(const UniChaine& lien)
{
    std::u16string_view reste;
    // 0 stands for a link without the prefix, here and in the two functions that follow.
    return ApresPrefixe(lien, u"illus_", reste) ? DonneNombreLien(reste) : 0;
}

int XMLGenerateurDefinitions::DonneNoAbreviation(const UniChaine& lien)
{
    std::u16string_view reste;
    return ApresPrefixe(lien, u"abrev_", reste) ? DonneNombreLien(reste) : 0;
}

int XMLGenerateurDefinitions::DonneNoDicoPerso(const UniChaine& lien)
{
    std::u16string_view reste;
    // The underscore after the number is required, so "dicoperso_12" gives 0. For
    // "dicoperso_12_mot" the part handed to DonneNombreLien is "12_mot", the word still attached.
    if (!ApresPrefixe(lien, u"dicoperso_", reste) || reste.find(u'_') == std::u16string_view::npos) return 0;
    return DonneNombreLien(reste);
}

UniChaine XMLGenerateurDefinitions::DonneMotDicoPerso(const UniChaine& lien)
{
    std::u16string_view reste;
    if (!ApresPrefixe(lien, u"dicoperso_", reste)) return UniChaine();
    // Only the first underscore after the prefix separates number and word, so a word may contain
    // others: "dicoperso_12_a_b" gives "a_b". The word is returned as it stands in the link,
    // without undoing any escape.
    const std::size_t s = reste.find(u'_');
    if (s == std::u16string_view::npos) return UniChaine();
    reste.remove_prefix(s + 1);
    return UniChaine(reste.data(), static_cast<int>(reste.size()));
}

int XMLGenerateurDefinitions::DonnePositionSiecle(int siecle)
{
    // Percentage along a scale of twelve centuries: 9 gives 0, 15 gives 50, 21 gives 100, and 16
    // gives 58 because the cast drops the fraction of 58.33. The division has to be in floating
    // point, as an integer one would give 0 for every century from 9 to 20.
    return static_cast<int>(static_cast<float>(siecle - 9) / 12.0f * 100.0f);
}
