#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Makes test inputs from a corpus of good ones: the same numbered input on every machine. An
// input is a corpus entry changed in one to four places: a byte flipped, dropped or copied, a
// number swapped for one at a limit (1e39, -5, 99999999999, ...), a token of the data's own
// syntax put in, or a piece of another entry spliced in.
class Mutator {
public:
    explicit Mutator(std::vector<std::string> corpus);
    std::string input(std::uint64_t number) const;

private:
    std::vector<std::string> corpus_;
};
