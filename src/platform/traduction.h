// The French for the few texts of Qt's file dialog that Qt's own catalogue leaves in English.
#ifndef GRV_PLATFORM_TRADUCTION_H
#define GRV_PLATFORM_TRADUCTION_H

#include <QTranslator>

// Installed after Qt's catalogue, so that its answers win; it answers nothing else.
class TComplementFrancais : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *contexte, const char *source, const char *precision = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

#endif
