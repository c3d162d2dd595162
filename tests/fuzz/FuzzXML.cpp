// XML files: the input is the file, read node by node; each node's name,
// value, attribute and serialisation are asked for, and XPath queries run on
// the first elements. A file that cannot be parsed ends the reading with -1.
#include "base/io/FichierXML.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = fuzz::CheminTemporaire("fichier.xml");
    // The reader opens a path, not a buffer, so the input goes through a temporary file first.
    fuzz::EcrisOctets(chemin, donnees, taille);
    bdx::FichierXML xml;
    if (xml.Ouvre(UniChaine(chemin.c_str(), UniChaine::kCodageUTF8), true) < 0) return 0;
    const UniChaine id("id", UniChaine::kCodageUTF8);
    const UniChaine tous("//*", UniChaine::kCodageUTF8);
    const UniChaine texte("string(.)", UniChaine::kCodageUTF8);
    int elements = 0;
    // At most taille + 1 reads, so the loop ends even if Lis kept answering 1; an empty input gets
    // a single read.
    for (size_t k = 0; k <= taille; ++k) {
        const int lu = xml.Lis();
        if (lu != 1) break;
        (void)xml.DonneNom();
        (void)xml.DonneValeur();
        (void)xml.DonneNoLigne();
        if (xml.DonneTypeNoeud() == 1) {
            (void)xml.EstElementVide();
            (void)xml.DonneAttribut(id);
            if (elements++ < 3) {
                (void)xml.DonneXMLNoeud();
                (void)xml.DonneXMLContenu();
                (void)xml.EvalueXPath(tous);
                (void)xml.DonnePremierResultatXPath(texte);
            }
        }
    }
    xml.Ferme();
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const std::string chemin = CheminTemporaire("graine.xml");
    {
        bdx::FichierXML xml;
        xml.Ouvre(UniChaine(chemin.c_str(), UniChaine::kCodageUTF8), false);
        auto u = [](const char* s) { return UniChaine(s, UniChaine::kCodageUTF8); };
        xml.CommenceElement(u("dictionnaire"));
        xml.EcrisAttribut(u("id"), u("d1"));
        xml.CommenceCommentaire();
        // Markup characters and accented letters go into a comment here, and angle brackets into
        // an attribute value below.
        xml.EcrisTexte(u("l’été & « x < y »"));
        xml.TermineCommentaire();
        xml.EcrisElement(u("mot"), u("chat"));
        xml.CommenceElement(u("definition"));
        xml.EcrisAttribut(u("id"), u("e<2>"));
        xml.EcrisTexte(u("Petit félin domestique."));
        xml.TermineElement();
        xml.CommenceInstruction(u("traitement"));
        xml.TermineInstruction();
        // Closes dictionnaire; the earlier TermineElement closed definition, the innermost element
        // open at that point.
        xml.TermineElement();
        xml.Ferme();
    }
    std::vector<Octets> graines{LisOctets(chemin)};
    // Adds what the written seed lacks: an internal DTD, an entity reference and an empty element.
    const std::string dtd = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"texte\">]>\n<a id=\"1\">&e;<b/></a>\n";
    graines.emplace_back(dtd.begin(), dtd.end());
    return graines;
}
