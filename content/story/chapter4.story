# Chapter 4: the gate, Vuzeza and the dawn (steps 600 to 700, and one spare page).

[600] image=story_gate_gunner fight=gate_gunner win=601

[601] image=story_gate_gunner sound=story_magic
The last blow struck the cannon, and its white glow went out like a blown candle. The Gunner rolled back and stopped.
1: Go on -> 602

[602]
Its red eyes flickered and faded to a dull orange, then to a soft brown, like the eyes of a tired dog.
1: Go on -> 603

[603] uses=name
"Is it broken?" asked her oldest friend $. Talune knelt beside the iron figure. It was very small, up close.
1: Go on -> 604

[604]
"It is only resting," said Talune. "For the first time since the wall was built." She patted its iron head.
1: Go on -> 605

[605] sound=story_creak
The Gunner made a small sound, like a kettle sighing. Then it rolled aside, slowly, out of the way of the gate.
1: Go on -> 606

[606] image=story_wall_gate sound=story_wind
Now they stood before the gate. Up close, the carved eye was as big as a house, and its stone lashes were wet.
1: Go on -> 607

[607]
In the middle of the eye, where the pupil should be, was a tiny keyhole, no bigger than a child's finger.
1: Use the silver key -> 608
2: Knock first -> 609

[608] sound=story_lock
Talune took the silver key from the string around her neck and put it into the keyhole. It fit perfectly.
1: Go on -> 610

[609] sound=story_door
Talune knocked on the great stone eye, politely, three times. Nothing happened. She took out the silver key.
1: Go on -> 608

[610] sound=story_lock
She turned the key. Deep inside the wall, something heavy turned with it, like a lock the size of a mountain.
1: Go on -> 611

[611] image=story_wall_gate sound=story_magic
The stone eye trembled. Its lashes lifted, slowly, slowly, as if waking from a very long sleep.
1: Go on -> 612

[612] image=story_gate_open
And the eye opened. Behind it was not a room, but a long dark tunnel, and at its end a cold white glow.
1: Go on -> 613

[613] uses=name
"Well," said her friend quietly. "Nobody has ever seen this before." "Then let's be the first, my friend $," said Talune.
1: Go on -> 614

[614] sound=story_footsteps
They went in together: Talune with the amber lantern, her friend with the blue, the boy behind, the fox in front.
1: Go on -> 615

[615] image=story_tunnel
The tunnel was cold and smelled of snow. Their steps echoed. The white glow grew as they walked.
1: Go on -> 616

[616]
On the walls were drawings, scratched in the stone by a child's hand: a house, a window, a woman with a lantern.
1: Look closer -> 617
2: Keep walking -> 619

[617] image=story_tunnel
Talune held up the lantern. Under each drawing was the same word, scratched again and again: "Come home."
1: Go on -> 618

[618] image=story_tunnel
The boy touched the words and said nothing. Talune's friend wiped their eyes with a sleeve.
1: Go on -> 621

[619] sound=story_footsteps
The tunnel went on and on. The fox cub kept close to Talune's feet. The owl had stayed outside, on the gate.
1: Go on -> 620

[620] advert
At last the tunnel opened, and they stopped, all four at once, and could not speak.
1: Go on -> 622

[621] image=story_hall
At the end of the tunnel they stood in a hall as big as the sky. Above them was a dome of glass, and under it swirled all the light of the valley.
1: Go on -> 623

[622]
Before them lay a hall as big as the sky. Under its glass dome turned all the light of the valley, sunlight, moonlight, starlight, candlelight, firelight, like a great white storm.
1: Go on -> 624

[623] sound=story_wind
It was beautiful. But it was cold. Light is not meant to be kept, and all this light was shivering.
1: Go on -> 625

[624] uses=name
"It's like the witch's jars," whispered her friend $. "But so many. So many." Talune nodded.
1: Go on -> 625

[625] image=story_hall
In the middle of the hall, under the storm of light, stood a chair. In the chair sat a man.
1: Go closer -> 626
2: Call to him -> 627

[626] sound=story_footsteps
They walked toward him across the great floor. Their steps sounded very small. The man did not move.
1: Go on -> 628

[627]
"Vuzeza?" called Talune. Her voice went up into the dome and came back a hundred times. The man did not move.
1: Go on -> 628

[628] image=story_vuzeza
He was thin and grey, and not very old. His eyes were closed. His hands held the arms of the chair very tightly.
1: Go on -> 629

[629]
"Go away," he said without opening his eyes. His voice was quiet and tired. "Everyone goes away. Go now."
1: Go on -> 630

[630] sound=story_heartbeat mute
The light above them shivered and turned faster. A cold wind moved through the hall.
1: Speak gently -> 631
2: Hold up the lantern -> 633

[631]
"My name is Talune," she said gently. "I came a very long way. I am not going away. Not yet."
1: Go on -> 635

[632] image=story_hall_mother
Vuzeza turned the key over and over in his fingers. "She kept it," he whispered. "All these years she kept it, and I thought she had forgotten me."
1: Go on -> 228

[633] image=story_vuzeza sound=story_magic
Talune held up the amber lantern. Its warm light fell on the man's face. He flinched as if it burned.
1: Go on -> 634

[634]
"Put it out," he said. "Put it with the others. It is safe there. Nothing can take it away there."
1: Go on -> 638

[635] image=story_vuzeza
"You keep the light so it cannot leave," said Talune. "But the light is not happy. Can't you feel how cold it is?"
1: Go on -> 636

[636]
"Cold is safe," said Vuzeza. "Warm things go away. Warm things go out into the snow and never come back."
1: Go on -> 637

[637] uses=name
Talune looked at her friend $, who stepped forward with the blue lantern. "Open your eyes," Talune said. "Please. Just once. Someone has come home."
1: Go on -> 641

[638] image=story_two_lanterns sound=story_chime
Her friend stepped forward with the blue lantern. "We brought you something," said Talune. "From a cave. From a lake. From someone who was lost in the snow."
1: Go on -> 639

[639] image=story_vuzeza
Vuzeza's hands let go of the chair. For a long time he said nothing. The light above them slowed down.
1: Go on -> 640

[640]
"Open your eyes," said Talune softly. "Please. Just once. She is here."
1: Go on -> 641

[641] wait=7->642
The hall was silent. The light stood still. Even the fox cub held its breath.
1: Go on -> 642

[642] image=story_two_lanterns sound=story_magic
Vuzeza opened his eyes. They were grey, and wet, and very young. He saw the blue lantern, and he knew it.
1: Go on -> 643

[643] image=story_hall_mother sound=story_chime
The blue glow rose from the lantern and took a shape: a woman with a kind, thin face, and a lantern of her own.
1: Go on -> 644

[644]
"Mother," said Vuzeza. It was not a man's voice. It was the voice of a small boy at a window.
1: Go on -> 645

[645]
"I did not leave you," said the ghost woman. "I was always coming home. The dark only made me late."
1: Go on -> 646

[646] image=story_hall_mother
Vuzeza stood up from his chair. His knees shook. He reached out, and his hand went through her glow.
1: Go on -> 647

[647]
"I waited," he said. "I waited so long. I built a wall so the dark could not take anyone else."
1: Go on -> 648

[648] image=story_hall_mother
"I know," said his mother. "But the wall took everyone, my love. The whole valley has been waiting at the window."
1: Go on -> 649

[649] sound=story_heartbeat
Vuzeza looked up at the storm of light under the dome. For the first time, he saw how it shivered.
1: Go on -> 650

[650] image=story_hall_mother advert
"I did not know," he whispered. "I had my eyes closed. I had them closed for so long."
1: Go on -> 651

[651] image=story_hall_mother sound=story_wind
Talune stepped forward. "There is one more message," she said. "From a witch with a crooked hat."
1: Give the message -> 652
2: Give the key -> 654

[652]
"She says she is sorry," said Talune. "She says fear is catching, and you caught yours from her."
1: Go on -> 653

[653]
"My old teacher," said Vuzeza. "She was afraid too. I remember." Talune put the witch's silver key into his hand, and he held it for a long time.
1: Go on -> 632

[654] image=story_hall_mother
Talune held out the silver key. "The witch kept this for you, all these years." Vuzeza took it with shaking fingers.
1: Go on -> 655

[655]
"The key to my mother's house," said Vuzeza. "I lost it the winter she went away. I made every lock in the wall to fit it, so only home could open them."
1: Go on -> 701

[656] image=story_hall_mother
His mother smiled. "It is time to open the door, my love," she said. "Not only the door of the house."
1: Go on -> 657

[657] image=story_hall_mother
Vuzeza looked at the dome. "If I let it go, the dark will come back," he said. "Night will come. Every night."
1: Yes, it will -> 658
2: And so will morning -> 659

[658]
"Yes," said Talune. "Night will come. It always does. But then it goes away again. That is what night is for."
1: Go on -> 660

[659]
"And so will morning," said Talune. "Every morning. You cannot have one without the other. Nobody can."
1: Go on -> 662

[660] uses=name
"Night is not so bad," said her companion $. "You can see the stars. You can sleep. You can tell stories."
1: Go on -> 661

[661]
"I have a story about a baker," said her friend. The boy laughed, and the sound rang out under the great dome.
1: Go on -> 663

[662] image=story_hall sound=story_chime
The boy began to sing the lamplighters' song, very softly: "Small light, stay bright, through the long night." Vuzeza's lips moved with the words. His mother had sung it to him.
1: Go on -> 665

[663] uses=pet
The fox cub walked over and sat on his foot, as it had sat on so many feet. "That is $," said Talune. "It likes you."
1: Go on -> 664

[664] image=story_hall
Vuzeza bent down and touched the warm fur, and his hand stopped shaking. "I only know how to keep things," he said. "Then I will show you the rest," said Talune.
1: Go on -> 667

[665]
"I do not know how to let it go," he said. "I only know how to keep things. I have forgotten the rest."
1: Go on -> 666

[666] image=story_lantern
"I can show you," said Talune. "My grandmother taught me. You open the little door, and you let the light choose."
1: Go on -> 667

[667] image=story_hall_door sound=story_wind
She walked with him to the middle of the hall, under the dome, where the light turned like a great slow wheel.
1: Go on -> 668

[668]
In the floor there was a small door, like the door of a lantern, with a silver lock. Talune knew that lock.
1: Go on -> 669

[669] uses=name
"The silver key," whispered her friend $. "It opened the gate. Maybe it opens this too."
1: Go on -> 670

[670]
Vuzeza knelt by the little door. He held the silver key over the lock. His hand was shaking again.
1: Help him -> 671
2: Wait -> 672

[671]
Talune put her hand over his. It was cold, but it grew warmer. "Together," she said. "It is easier together."
1: Go on -> 673

[672] wait=9->673
Talune waited. His mother waited. The light waited. Everyone in the valley waited, though they did not know it yet.
1: Go on -> 673

[673] image=story_hall_door sound=story_lock
The key turned. The little door opened. And for a moment nothing happened at all.
1: Go on -> 674

[674] image=story_hall_pour sound=story_magic
Then the light came down. It poured down from the dome, through the little door, into the ground, like water into sand.
1: Go on -> 675

[675] sound=story_thunder
The floor shook. The walls shook. Far away, the whole long wall across the land began to tremble.
1: Go on -> 676

[676]
"Is it falling?" shouted the boy. "No," said Vuzeza, and his voice was strange: it was almost laughing. "It's opening."
1: Go on -> 677

[677] image=story_hall_opening
Cracks ran across the dome. Through the cracks came something nobody in the hall had felt for years: a warm wind.
1: Go on -> 678

[678] uses=name
"Talune!" shouted her friend $. "The lantern! Look at the lantern!" Talune looked down.
1: Go on -> 679

[679] image=story_lantern sound=story_chime
The amber flame was pulling at its little door, bright as a star, as if it wanted to go with the others.
1: Go on -> 680

[680]
"Grandmother's flame," whispered Talune. "The last true flame." It had kept her warm all the way. It had kept her.
1: Hold it a little longer -> 681
2: Let it go -> 683

[681]
She held the lantern tight against her chest. But the flame pulled and pulled, gently, like a child pulling a hand.
1: Go on -> 682

[682]
"Light is for sharing," she said at last, in Grandmother's voice. "Not for keeping. I know. I know."
1: Go on -> 686

[683] image=story_hall_pour
She knelt by the little door in the floor, with Vuzeza on one side and her friend on the other.
1: Go on -> 684

[684] image=story_hall_mother
Vuzeza's mother stood behind them, glowing blue. The boy held the fox cub. Nobody said a word.
1: Go on -> 685

[685] image=story_lantern sound=story_heartbeat
Talune put her hand on the lantern's little door. It was warm, as it had been on the very first night.
1: Go on -> 688

[686]
"Thank you," she whispered to the flame, and opened the little door of the lantern. "For the forest. For the river. For the jail. For everything."
1: Go on -> 687

[687] wait=8->689
The flame leaned toward her one last time, the way it had in Grandmother's hands, like a flower to the sun.
1: Go on -> 689

[688] sound=story_magic
Then Talune opened the little door of the lantern.
1: Go on -> 689

[689] image=story_hall_pour sound=story_chime
The flame stepped out, small and bright, and went down through the door in the floor, to join all the others.
1: Close your eyes -> 690

[690] image=story_dawn sound=story_thunder
There was a sound like the whole world breathing out. And the wall of Vuzeza opened, from one end of the sky to the other.
1: Go on -> 691

[691] sound=story_wind
Light poured across the valley like a flood: over the grey fields, over the dead trees, over the gorge and the river.
1: Go on -> 692

[692]
It ran over the hills, through the witch's garden, past the ferry, through the misty forest, into the village.
1: Go on -> 693

[693] image=story_dawn sound=story_birds
And far away in the south, in a window that had never gone dark, an old woman stood up from her chair.
1: Go on -> 694

[694] image=story_dawn sound=story_birds
The sun rose over the valley of Lumen for the first time in many years. It was pink and gold and very warm.
1: Go on -> 695

[695] image=story_ending
Talune stood on the broken wall with her friend, the boy and the fox cub, the owl on her shoulder, and watched the dawn cross the land like a blessing.
1: Go on -> 696

[696] uses=name
"So this is what colour the sky really is," said her friend $, and did not try to hide the tears.
1: Go on -> 697

[697] image=story_village_square sound=story_bell
Days later, in the village square, the bell rang, and this time everyone saw who pulled the rope: Grandmother.
1: Go on -> 698

[698] image=story_witch_garden
Vuzeza went to live in his mother's old house at the edge of the forest, and the witch came for tea every Sunday. The boy went home and lit the first lamp of the northern village.
1: Go on -> 699

[699] image=story_lantern sound=story_chime
Every evening Talune lit the lanterns of the village, one by one. And every night she let the dark come, unafraid.
1: Go on -> 700

[700] image=story_ending sound=story_chime
And the light stayed. The end.
1: Read the ending again -> 694

[701] image=story_hall_mother
"Every night I dreamed of that door," said Vuzeza. "I dreamed I opened it, and the house was warm, and someone was home."
1: Go on -> 229
