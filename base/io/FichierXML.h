#pragma once
// One XML file read or written through libxml2. Reading is a forward-only
// pull reader (node by node, with the current node's name, value,
// attributes, serialised XML and XPath queries on it); writing is a
// streaming writer that produces an indented UTF-8 document. Texts cross the
// interface as UniChaine and are exchanged with libxml2 in UTF-8.
//
// The reader substitutes entities and loads the document's external DTD
// from local files only: nothing is ever fetched from the network, and an
// external entity referenced in the document's content is never loaded.
//
// An object is used by one thread at a time.

#include <cstdio>

#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"

typedef struct _xmlTextWriter* xmlTextWriterPtr;
typedef struct _xmlTextReader* xmlTextReaderPtr;

namespace bdx {

class FichierXML {
public:
    // A closed object (mode 2, never opened).
    FichierXML();
    // The same, then Ouvre.
    FichierXML(const UniChaine& chemin, bool lecture);
    virtual ~FichierXML();

    FichierXML(const FichierXML&) = delete;
    FichierXML& operator=(const FichierXML&) = delete;

    // Opens the file for reading (a reader on it) or writing (the file created
    // or truncated, indentation on, the document started with version 1.0 and
    // encoding "UTF-8"). Answers a negative value on failure: -1 when the file
    // cannot be opened or the reader not created; otherwise 1 for reading, the
    // result of starting the document for writing.
    int Ouvre(const UniChaine& chemin, bool lecture);
    // Reading: releases the reader. Writing: ends the document (every open
    // element closed) and releases the writer, which writes it out. Then
    // closes the file. Does nothing on a closed object.
    void Ferme();
    bool EstOuvert() const { return monFichierC != nullptr; }

    // ---- Reading

    // Advances to the next node: 1 when a node was read, 0 at the end of the
    // document, -1 on a parse error (or when not reading).
    int Lis();
    // The current node's type as libxml2's reader numbers it (1 element, 3
    // text, 8 comment, 14 significant white space, 15 end of element...).
    int DonneTypeNoeud();
    // True for an empty element written as one tag.
    bool EstElementVide();
    UniChaine DonneNom();
    UniChaine DonneValeur();
    // The attribute of the current element; empty when absent.
    UniChaine DonneAttribut(const UniChaine& nom);
    // The parser's current line number.
    int DonneNoLigne();
    // The current node with its whole subtree, serialised without formatting.
    UniChaine DonneXMLNoeud();
    // The children of the current node, each serialised, concatenated.
    UniChaine DonneXMLContenu();
    // The serialisation of every node selected by the expression, evaluated
    // on a copy of the current node's subtree that is the root of a temporary
    // document; empty when the expression selects no node set.
    ListeT<UniChaine> EvalueXPath(const UniChaine& expression);
    // The first result of EvalueXPath, or the empty text.
    UniChaine DonnePremierResultatXPath(const UniChaine& expression);
    // Reads on from the current element to its end tag and returns the
    // concatenation of the text nodes met.
    UniChaine DonneTexte();

    // ---- Writing (each answers libxml2's count of bytes written, -1 on
    // failure or when not writing)

    int CommenceElement(const UniChaine& nom);
    int TermineElement();
    int EcrisElement(const UniChaine& nom, const UniChaine& contenu);
    int EcrisAttribut(const UniChaine& nom, const UniChaine& valeur);
    int EcrisTexte(const UniChaine& texte);
    int CommenceCommentaire();
    int TermineCommentaire();
    int CommenceInstruction(const UniChaine& cible);
    int TermineInstruction();

private:
    UniChaine monChemin;
    unsigned char monModeLecture = 2;  // 1 reading, 0 writing, 2 never opened
    xmlTextWriterPtr monEcrivain = nullptr;
    xmlTextReaderPtr monLecteur = nullptr;
    std::FILE* monFichierC = nullptr;
};

}  // namespace bdx
