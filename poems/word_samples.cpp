/*
 * Draws random rows from numbered tables of the open database and joins their first fields into
 * one space-separated text that the poems mix into the user's words. Both public functions go
 * through sampleWords, which draws one ID per sample from the context's generator, bounded by the
 * table's row count, and reads the row with that ID.
 */
#include "poems/word_samples.h"

#include "db/query_first_field.h"

namespace zv {
namespace {

// Appends the first field of each query, then one space.
template <class Query>
std::string sampleWords(PoemContext& context, int samples, int idBound, const Query& queryFor) {
    std::string text;
    for (int sample = 0; sample < samples; ++sample) {
        // Every ID comes from the generator's drawReduced with the row count as bound, so the
        // draws share the generator's state.
        const int id = context.generator.drawReduced(idBound);
        text += queryFirstField(context.database, queryFor(std::to_string(id)));
        // The space is added even when the query gives empty text, so a missing row leaves two
        // spaces together.
        text += ' ';
    }
    return text;
}

} // namespace

std::string randomTableWords(PoemContext& context, const ShippedWordbook& table) {
    return sampleWords(context, TABLE_SAMPLE_COUNT, table.rowCount, [&](const std::string& id) {
        return std::string("SELECT WORD FROM ") + table.tableName + " WHERE ID = " + id;
    });
}

std::string authorSamples(PoemContext& context) {
    return sampleWords(context, AUTHOR_SAMPLE_COUNT, AUTHOR_TEXT_ROW_COUNT,
                       [](const std::string& id) {
                           return "SELECT TEXTSAMPLE FROM authortext  WHERE ID = " + id;
                       });
}

} // namespace zv
