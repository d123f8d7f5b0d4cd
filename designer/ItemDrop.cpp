/*
 * Finds both names in one pass, then moves the item by index.
 */
#include "designer/ItemDrop.h"

#include "designer/document/FormDocument.h"

void dropItemBefore(FormDocument &document, const QString &selected, const QString &target)
{
    const FormModel &model = document.model();
    int source = -1;
    int before = -1;
    for (int i = 0; i < model.itemCount(); ++i) {
        const QString &name = model.items().at(i).name;
        if (name == selected)
            source = i;
        if (name == target)
            before = i;
    }
    // Taking the source out shifts later items down one index: dropping item 1 before item 4 moves
    // it to 3.
    if (source >= 0 && before >= 0)
        document.moveItem(source, source < before ? before - 1 : before);
}
