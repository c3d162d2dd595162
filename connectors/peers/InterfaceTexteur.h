#pragma once
// A text of a browser or of the mail client, reached through the peer
// library that the host's extension loads, as the host agents see it: its
// identifier (the mail message's document identifier; empty for the
// browsers), what it can do, and its views as a text peer or a mail peer.

#include <string>

class InterfaceAgentTexteur;
class InterfaceAgentCourrielleur;

class InterfaceTexteur {
public:
    explicit InterfaceTexteur(std::string identifiant = {});
    virtual ~InterfaceTexteur();
    InterfaceTexteur(const InterfaceTexteur&) = delete;
    InterfaceTexteur& operator=(const InterfaceTexteur&) = delete;

    // ---- What the peer can do
    // It is a peer of another process.
    virtual bool EstPairExterne() const = 0;
    // It lives in this process.
    virtual bool EstDansProcessus() const = 0;
    // It is reached by scripting events.
    virtual bool EstScriptable() const = 0;
    // It keeps the text's styles.
    virtual bool GardeStyles() const = 0;
    // It gives its text in blocks.
    virtual bool LitParBlocs() const = 0;
    // It takes corrections in place.
    virtual bool CorrigeEnPlace() const = 0;
    // Some of its answers come later, through the application's server.
    virtual bool RepondPlusTard() const = 0;

    // ---- Its views (null when it is not one)
    virtual InterfaceAgentTexteur* DonneAgentTexteur() { return nullptr; }
    virtual InterfaceAgentCourrielleur* DonneAgentCourrielleur() { return nullptr; }
    virtual InterfaceTexteur* DonneAgentDocument() { return nullptr; }
    virtual InterfaceTexteur* DonneAgentTableau() { return nullptr; }

    const std::string& DonneIdentifiant() const { return monIdentifiant; }

protected:
    std::string monIdentifiant;
    bool monMarque = false;
};
