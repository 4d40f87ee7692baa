#pragma once
#include <string>
#include <vector>

#include "localization/Translation.h"

namespace Varnel {

// A label id with its texts, one (or more) per language; the first one of a language counts.
class Label {
public:
    std::vector<Translation> translations;

    Label();
    explicit Label(int id);
    // From data: the texts are kept as given; an empty list gets the three empty texts.
    Label(int id, std::vector<Translation> texts);

    int id() const { return _id; }
    void setId(int id) { _id = id; }

    // A language without a text gains one, "not translated ", kept for the run.
    std::string Get(Language language);
    void Set(Language language, const std::string& str);
    std::vector<Language> Keys() const;
    Label CopyWithOtherId(int newId) const;
    std::string ToString() const;

private:
    void fillWhenEmpty();
    int _id = 0;
};

}  // namespace Varnel
