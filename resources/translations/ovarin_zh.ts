<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>重新启动前的零件数</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>应用于所有 CAD 格式</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>未选择基点。将使用块的中心。</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>选择基点</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>批量导出</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>无法执行“再次插入”命令。尚未导入任何零件。已中止。</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>请选择要扩展的部件的视图</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>请选择一个块。</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>请选择一个块或三维实体。</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>无法创建 CreationOptions。</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>无法处理所选内容。已中止。</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>只能选择块。已中止。</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>处理所选内容时出错</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>替换时出错。</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>添加时出错</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>添加时出错。</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>导入时出错</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>导入时出错。</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>面对面</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>每个步骤的最长处理时间（秒）</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>不显示 CAD 系统中的消息</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>通过 CAD</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>原生</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>仅处理第一个选择。</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>选择点</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>选择已完成。要继续，请单击对话框中的“完成”按钮</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>替换时出现未知错误。</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>添加时出现未知错误。</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>导入时出现未知错误。</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>请选择插入位置：</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>请选择插入旋转角度：</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>请选择一个块：</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>图框</translation>
    </message>
</context>
</TS>
