<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Число деталей до перезапуска</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Применить ко всем форматам САПР</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Базовая точка не выбрана. Используется центр блока.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Выберите базовую точку</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Пакетный экспорт</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>Команда «Вставить повторно» недоступна. Ещё не импортировано ни одной детали. Прервано.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Выберите вид компонента, который нужно дополнить</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Выберите блок.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Выберите блок или 3D-тело.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>Не удалось создать CreationOptions.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>Не удалось обработать выбранные объекты. Прервано.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Можно выбирать только блоки. Прервано.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Ошибка при обработке выбранных объектов</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Ошибка при замене.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Ошибка при добавлении</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Ошибка при добавлении.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Ошибка при импорте</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Ошибка при импорте.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Грань к грани</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Максимальное время обработки одного шага (секунды)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>Не показывать сообщения в САПР</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>Средствами САПР</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Собственный формат</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Обрабатывается только первый выбранный объект.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Выберите точку</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Выбор завершён. Для продолжения нажмите кнопку «Готово» в диалоговом окне</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Неизвестная ошибка при замене.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Неизвестная ошибка при добавлении.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Неизвестная ошибка при импорте.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Укажите точку вставки:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Укажите угол поворота при вставке:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Выберите блок:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Рамка чертежа</translation>
    </message>
</context>
</TS>
