/*
 * Answers a script's questions about a form by reading the model anew on each call and turning
 * Qt's strings into standard UTF-16 ones. Picture names are respelled on the way with the help of
 * a mutable name store, so even const calls may change this object.
 */
#include "scripting/forms/ModelScriptForm.h"

#include "designer/model/FormModel.h"
#include "designer/model/ItemTypes.h"
#include "designer/model/ResPictureNames.h"

#include <QStringList>

static_assert(ScriptForm::CommandSlotCount == FormModel::CommandSlotCount, "scripts see every slot");

std::u16string ModelScriptForm::formName() const
{
    return m_form.formName().toStdU16String();
}

std::u16string ModelScriptForm::formLabel() const
{
    return m_form.formLabel().toStdU16String();
}

std::u16string ModelScriptForm::tickerText() const
{
    return m_form.tickerText().toStdU16String();
}

int ModelScriptForm::itemCount() const
{
    return m_form.itemCount();
}

ScriptForm::Item ModelScriptForm::item(int index) const
{
    // Works on a copy, so the respelled picture names do not reach the model.
    FormItem item = m_form.copyItem(index);
    const QString res = ResPictureNames::resFolder(m_pictureNames, m_form.projectPath());
    item.image = ResPictureNames::spelledAsInRes(m_pictureNames, res, item.image);
    // The pictures of the choices are separated as the choices are.
    QStringList pictures = item.imageList.split(QLatin1Char(','));
    // Split and join both keep empty entries, so in "a.png,,b.png" the third picture still belongs
    // to the third choice.
    for (QString &picture : pictures)
        picture = ResPictureNames::spelledAsInRes(m_pictureNames, res, picture);
    item.imageList = pictures.join(QLatin1Char(','));
    Item fields;
    fields.texts.emplace_back("wert", item.sample.toStdU16String());
    fields.texts.emplace_back("Typ", item.type.toStdU16String());
    // A descriptor points either to a flag member or to a text member; a null flag pointer means
    // text.
    for (const ItemField *field : ItemTypes::fields()) {
        if (field->flag)
            fields.flags.emplace_back(field->member, item.*field->flag);
        else
            fields.texts.emplace_back(field->member, (item.*field->text).toStdU16String());
    }
    fields.top = item.top;
    fields.bottom = item.bottom;
    fields.selected = item.selected;
    return fields;
}

int ModelScriptForm::commandCount() const
{
    return m_form.indexOfCommand(QString()) - 1;
}

ScriptForm::Command ModelScriptForm::command(int slot) const
{
    const FormCommand &command = m_form.command(slot);
    return {command.caption.toStdU16String(), command.priority.toStdU16String(),
            command.ctype.toStdU16String()};
}
